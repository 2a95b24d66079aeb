// Linked into every program of the sanitizer build.

// Keeps the graphics and sound drivers loaded to the end. Unloaded, their own globals would read as leaks.
extern "C" __attribute__((visibility("default"))) int dlclose(void*)
{
    return 0;
}

extern "C" __attribute__((visibility("default"))) const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// Under X11, SDL reaches the desktop's message bus, whose library keeps a buffer of its own to the end.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

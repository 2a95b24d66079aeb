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

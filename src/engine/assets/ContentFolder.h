// Where the build leaves the packed content.
#pragma once

#include <filesystem>

namespace cb {

// The names of what the folder holds.
inline constexpr const char* kBuiltinBundleFile = "builtin.bundle";
inline constexpr const char* kTestBundleFile = "test.bundle";
inline constexpr const char* kBundlesFolder = "bundles";
inline constexpr const char* kManifestFile = "Android"; // in the bundles' folder
inline constexpr const char* kGamedataFolder = "gamedata";

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

// "content", beside the program's folder.
std::filesystem::path PackedContentFolder();

} // namespace cb

// A data folder that takes no writes, for a client's process alone: one that is full, or one that is read-only. The
// process then has a user and mount namespace of its own, so neither needs privileges, and even root is refused.
#pragma once

#include <filesystem>
#include <string>

namespace cb::drive {

// "full" or "readonly". Must run before the process has a second thread. Throws StepFailure.
void ConfineDataFolder(const std::filesystem::path& a_folder, const std::string& a_state);

} // namespace cb::drive

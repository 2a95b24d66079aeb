// How the version check and the download of the content ended.
#pragma once

#include <cstdint>

namespace cb {

enum class EStartUpResult : uint8_t { Loaded, UpdateRequired, NoAnswer, ManifestFailed, BundleFailed };

} // namespace cb

// Bakes a figure's parts and motions into the frames of a MeshAnimatorController.
#pragma once

#include "engine/base/Value.h"

#include <filesystem>

namespace cb::pack {

// The data asset of a .rig file, whose motions are looked for in the "_motions" folder beside its own. Throws
// DataError.
Value BakeRig(const std::filesystem::path& a_file);

} // namespace cb::pack

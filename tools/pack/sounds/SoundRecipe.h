// Bakes a ".sound" recipe: sox makes each distinct note, and the notes are mixed here.
#pragma once

#include "engine/base/Value.h"

namespace cb::pack {

// An Ogg Vorbis file. Faults throw DataError.
std::string BakeSound(const Value& a_recipe);

} // namespace cb::pack

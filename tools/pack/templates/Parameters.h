// Fills a template's parameters in, and carries out "if", "unless" and "repeat".
#pragma once

#include "engine/base/Value.h"

namespace cb::pack {

// a_parameters is a map. False when the value as a whole depends on a parameter that is null, and is to be left out.
bool FillParameters(Value& a_value, const Value& a_parameters);

} // namespace cb::pack

// Lays what is written beside "use" over the copy of the used template.
#pragma once

#include "engine/base/Value.h"

namespace cb::pack {

// The user's children are appended to the inner node that a_slot names, or to the root when it is null.
void MergeNode(Value& a_base, Value a_user, const Value& a_slot);

} // namespace cb::pack

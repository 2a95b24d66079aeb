// Writes out the keys of a node that stand for a component.
#pragma once

#include "engine/base/Value.h"

namespace cb::pack {

// On a node and all below it, once they are merged.
void ExpandShortForms(Value& a_node);

} // namespace cb::pack

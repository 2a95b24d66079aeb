// The short way in which content writes an AnchoredRect: see "Rectangles" in docs/content.md.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Value.h"

namespace cb {

// Gives the component's fields. Throws DataError on a key or a value that it does not know.
Value ExpandRectShorthand(const Value& a_shorthand);

// A place in a rectangle, by name or as two fractions from the bottom left corner.
Vec2 ReadPlace(const Value& a_value);

} // namespace cb

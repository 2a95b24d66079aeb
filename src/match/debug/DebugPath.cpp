/*
 * Requires a line renderer and gives both of its ends the same colour, so no gradient appears.
 */
#include "match/debug/DebugPath.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Type.h"

namespace cb {

void DebugPath::Describe(Type<DebugPath>& a_type)
{
    a_type.Required("line", &DebugPath::line);
}

void DebugPath::SetColor(Color a_color)
{
    line->startColor = line->endColor = a_color;
}

} // namespace cb

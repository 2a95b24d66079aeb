// The described types of the card view, the hand and the HUD's widgets.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterHudTypes(TypeRegistry& a_types);

} // namespace cb

// Lists the clan widgets that several screens share for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterClanWidgetTypes(TypeRegistry& a_types);

} // namespace cb

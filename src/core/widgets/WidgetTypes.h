// Lists the shared widgets for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& a_types);

} // namespace cb

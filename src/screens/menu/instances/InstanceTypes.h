// Lists the widgets of custom matches for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterInstanceTypes(TypeRegistry& a_types);

} // namespace cb

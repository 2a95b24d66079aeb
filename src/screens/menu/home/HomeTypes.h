// Lists the components of the home screen and the navigation bar for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterHomeTypes(TypeRegistry& a_types);

} // namespace cb

// Lists the components and assets of the match world for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterWorldTypes(TypeRegistry& a_types);

} // namespace cb

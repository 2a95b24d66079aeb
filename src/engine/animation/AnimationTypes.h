// Lists the animation components and assets for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& a_types);

} // namespace cb

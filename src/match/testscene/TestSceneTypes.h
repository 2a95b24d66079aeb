// The test scene's components.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterTestSceneTypes(TypeRegistry& a_types);

} // namespace cb

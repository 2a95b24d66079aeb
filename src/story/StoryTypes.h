// Lists the story's components and data assets for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterStoryTypes(TypeRegistry& a_types);

} // namespace cb

// Lists the components of the screens about features to come for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterPreviewTypes(TypeRegistry& a_types);

} // namespace cb

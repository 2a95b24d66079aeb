// Lists the widgets of rewarded videos for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterAdTypes(TypeRegistry& a_types);

} // namespace cb

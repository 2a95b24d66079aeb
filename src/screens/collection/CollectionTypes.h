// Lists for content the components of the collection, the shop, the inventory, the profile and the options.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterCollectionTypes(TypeRegistry& a_types);

} // namespace cb

// Builds templates and data assets from packed content. The packer runs the same readers to check it.
//
// A node is a map: "name", "children" (a list of nodes), the fields that Node describes ("active", "position" ...),
// and one key for each component, which starts with a capital and maps to that component's fields. A node without a
// "layer" has its parent's.
#pragma once

#include "engine/scene/NodeTemplate.h"
#include "engine/scene/TypeInfo.h"

namespace cb {

// Each throws DataError, with the file and line of the faulty value when it has them.
std::shared_ptr<NodeTemplate> ReadTemplate(const Value& a_source, const TypeRegistry& a_types, AssetResolver& a_assets);

// A map whose "type" names a described asset, and whose other keys are its fields.
std::shared_ptr<Asset> ReadDataAsset(const Value& a_source, const TypeRegistry& a_types, AssetResolver& a_assets);

} // namespace cb

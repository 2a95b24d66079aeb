// The described types of render/, text/, particles/ and tilemap/.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterDrawingTypes(TypeRegistry& a_types);

} // namespace cb

#include "app/Types.h"

#include "engine/DrawingTypes.h"

namespace cb {

void RegisterAllTypes(TypeRegistry& a_types)
{
    RegisterDrawingTypes(a_types);
}

} // namespace cb

/*
 * Binds the names "endValue" and "duration" to the fields, which default to 1 and 0.
 */
#include "screens/shared/rewards/TweeningData.h"

#include "engine/scene/Type.h"

namespace cb {

void TweeningData::Describe(Type<TweeningData>& a_type)
{
    a_type.Field("endValue", &TweeningData::endValue);
    a_type.Field("duration", &TweeningData::duration);
}

} // namespace cb

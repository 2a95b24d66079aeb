/*
 * Looks up a division's icon and name by its number, which counts from 1, so that Get falls back
 * to the nearest entry where Find returns null.
 */
#include "screens/shared/notices/LeagueDivisionData.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"

namespace cb {

void LeagueDivisionData::DivisionData::Describe(Type<DivisionData>& a_type)
{
    a_type.Required("icon", &DivisionData::icon);
    a_type.Required("keyLoc", &DivisionData::keyLoc);
}

void LeagueDivisionData::Describe(Type<LeagueDivisionData>& a_type)
{
    a_type.Required("divisions", &LeagueDivisionData::divisions);
}

const LeagueDivisionData::DivisionData& LeagueDivisionData::Get(int64_t a_division) const
{
    // With three divisions, 0 gives the first and 7 the third. The list must not be empty, as the
    // clamp needs an upper bound of at least 1.
    return divisions.at(static_cast<size_t>(std::clamp<int64_t>(a_division, 1, std::ssize(divisions)) - 1));
}

const LeagueDivisionData::DivisionData* LeagueDivisionData::Find(int64_t a_division) const
{
    return a_division >= 1 && a_division <= std::ssize(divisions) ? &divisions[static_cast<size_t>(a_division - 1)]
                                                                  : nullptr;
}

} // namespace cb

/*
 * Plays one entry of fxs at that entry's own node, through an action that content can call by name
 * with the index.
 */
#include "match/world/effects/AddFX.h"

#include "core/containers/IListExtensions.h"
#include "engine/scene/Type.h"

namespace cb {

void AddFXInfo::Describe(Type<AddFXInfo>& a_type)
{
    a_type.Base<AnchoredEffect>();
    a_type.Field("trsf", &AddFXInfo::trsf);
}

void AddFX::Describe(Type<AddFX>& a_type)
{
    a_type.Field("fxs", &AddFX::fxs);
    a_type.Action("PlayFX", &AddFX::PlayFX);
}

void AddFX::PlayFX(int a_index)
{
    if (IListExtensions::InBounds(fxs, a_index))
        fxs[a_index].PlayAt(*fxs[a_index].trsf);
}

} // namespace cb

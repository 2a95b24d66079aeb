/*
 * Fills a tile from one reward record: the same content goes to the picture and to RewardCaption,
 * so a currency with data "250" gets its sprite for 250 and the caption "x250".
 */
#include "screens/shared/rewards/RewardTile.h"

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "playerdata/records/RewardRecords.h"
#include "screens/shared/rewards/RewardPicture.h"
#include "screens/shared/rewards/RewardWords.h"

namespace cb {

void RewardTile::Describe(Type<RewardTile>& a_type)
{
    a_type.Field("picture", &RewardTile::picture);
    a_type.Field("caption", &RewardTile::caption);
}

void RewardTile::SetData(const RewardContent& a_content)
{
    picture->Show(a_content);
    caption->SetLiteral(RewardCaption(a_content));
}

} // namespace cb

// One player's line in the results: who they are, and what they did.
#pragma once

#include "engine/scene/Component.h"
#include "gamelink/protocol/MatchFlowMessages.h"

namespace cb {

class ProfileAvatar;
class Text;

class EndGamePlayerContainer : public Component {
public:
    static void Describe(Type<EndGamePlayerContainer>& a_type);

    void SetInfo(const stc_MatchSummary::PlayerStats& a_info);

    Ref<Text> playerNameText;
    Ref<Text> statsText;
    Ref<Node> selfImage;
    Ref<ProfileAvatar> profileAvatar;
};

} // namespace cb

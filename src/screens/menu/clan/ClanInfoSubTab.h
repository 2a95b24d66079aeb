// The page of the clan tab that shows the player's own clan.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class Clan;
class ClanInfoDisplayer;

class ClanInfoSubTab : public Component {
public:
    static void Describe(Type<ClanInfoSubTab>& a_type);

    void OnDisplay();
    void UpdateClanInfo(const std::shared_ptr<Clan>& a_clan);
    void QuitClanButtonClicked();

    Ref<ClanInfoDisplayer> clanInfoDisplayer;
    Ref<Node> loadingObject;
    Ref<Node> quitClanButton;
    Ref<Node> settingsClanButton;

private:
    bool m_isInit = false; // A clan has been shown.
};

} // namespace cb

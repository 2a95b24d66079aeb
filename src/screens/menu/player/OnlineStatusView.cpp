/*
 * Keeps a text and a picture in step with the online status of one profile. Follow moves the
 * signal connection from the old profile to the new one and refreshes once; after that the
 * profile's signal drives RefreshOnlineStatus.
 */
#include "screens/menu/player/OnlineStatusView.h"

#include "core/localization/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "playerdata/profile/Profile.h"

namespace cb {

void OnlineStatusView::Describe(Type<OnlineStatusView>& a_type)
{
    a_type.Field("onlineStatusText", &OnlineStatusView::onlineStatusText);
    a_type.Field("onlineStatusImage", &OnlineStatusView::onlineStatusImage);
    a_type.Required("onlineSprite", &OnlineStatusView::onlineSprite);
    a_type.Required("offlineSprite", &OnlineStatusView::offlineSprite);
}

void OnlineStatusView::Follow(const std::shared_ptr<Profile>& a_profile)
{
    // Must happen before m_profile is replaced, or the old player's updates would go on reaching
    // this view. Following the same profile again passes here too, so it is not connected twice.
    if (m_profile)
        m_profile->OnOnlineStatusUpdate.Disconnect(*this);
    m_profile = a_profile;
    // With null, the text and the picture keep their last state.
    if (!m_profile)
        return;
    m_profile->OnOnlineStatusUpdate.Connect(*this, &OnlineStatusView::RefreshOnlineStatus);
    RefreshOnlineStatus();
}

void OnlineStatusView::RefreshOnlineStatus()
{
    // Needs a profile: Follow calls this only after its null check, and drops the old connection
    // before m_profile can become null.
    const bool isOnline = m_profile->IsOnline();
    onlineStatusText->SetKey(isOnline ? "KEY_GENERIC_ONLINE" : "KEY_GENERIC_OFFLINE");
    onlineStatusImage->sprite = isOnline ? onlineSprite : offlineSprite;
}

} // namespace cb

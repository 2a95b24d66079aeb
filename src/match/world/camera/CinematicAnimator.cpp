/*
 * Plays clips through a ClipPlayer and keeps the shared isInCinematic flag in step with them.
 * PlayCinematic starts a clip and raises the flag; Update lowers it once it finds the clip no
 * longer playing, also after JumpToEnd. A clip event can freeze the clip through WaitUserInput,
 * and Update lets it run on when storage.canResume is set and some input goes down.
 */
#include "match/world/camera/CinematicAnimator.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "gamelink/PacketManager.h"
#include "gamelink/protocol/ClientMessages.h"
#include "playerdata/TempStorage.h"

namespace cb {

namespace {

void SetInCinematic(bool a_isInCinematic)
{
    Core::Instance().tempStorage->isInCinematic = a_isInCinematic;
    Core::Instance().eventManager->FireEvent("OnCinematicUpdated");
}

} // namespace

void Cinematic::Describe(Type<Cinematic>& a_type)
{
    a_type.Required("clip", &Cinematic::clip);
}

void CinematicAnimator::Describe(Type<CinematicAnimator>& a_type)
{
    a_type.Field("p1", &CinematicAnimator::p1);
    a_type.Field("p2", &CinematicAnimator::p2);
    a_type.Field("offset", &CinematicAnimator::offset);
    a_type.Field("cameraSize", &CinematicAnimator::cameraSize);
    a_type.Field("cameraMode", &CinematicAnimator::cameraMode);
    a_type.Field("cinematics", &CinematicAnimator::cinematics);
    a_type.Field("animComponent", &CinematicAnimator::animComponent);
    a_type.Action("WaitUserInput", &CinematicAnimator::WaitUserInput);
}

void CinematicAnimator::CheckContent() const
{
    // The node's own player is only looked up here, as the method is const, while PlayCinematic
    // also keeps it. A player is required only if some slot holds a cinematic.
    ClipPlayer* player = animComponent ? animComponent.Get() : GetNode().Get<ClipPlayer>();
    for (const auto& cinematic : cinematics) {
        if (cinematic)
            cinematic->clip->CheckAgainst(Require(player).GetNode());
    }
}

void CinematicAnimator::PlayCinematic(uint8_t a_cinematicIndex)
{
    if (!animComponent)
        animComponent = GetNode().Get<ClipPlayer>();
    // With 3 cinematics, index 3 stops here, as does an empty slot, and a clip that is already
    // running goes on.
    if (a_cinematicIndex >= cinematics.size() || !cinematics[a_cinematicIndex])
        return;
    m_isPaused = false;
    animComponent->SetEnabled(true);
    animComponent->PlayClip(cinematics[a_cinematicIndex]->clip);
    SetInCinematic(true);
}

bool CinematicAnimator::IsPlaying() const
{
    return animComponent && animComponent->IsPlaying();
}

void CinematicAnimator::JumpToEnd()
{
    m_isPaused = false;
    if (!animComponent)
        return;
    animComponent->Stop();
    animComponent->SampleAtFraction(1);
}

void CinematicAnimator::WaitUserInput()
{
    animComponent->SetSpeed(0);
    m_isPaused = true;
}

void CinematicAnimator::Update()
{
    Core& core = Core::Instance();
    TempStorage& storage = *core.tempStorage;
    if (storage.canResume && m_isPaused && Input::AnythingWentDown()) {
        // Both are cleared together, so that one permission is spent on one tap and the message
        // goes out once for each pause.
        storage.canResume = m_isPaused = false;
        animComponent->SetSpeed(1);
        core.packetManager->SendClientToServerInfo(EServerType::Game, cts_Resume{});
    }
    if (storage.isInCinematic && !IsPlaying()) {
        // A permission that was not used must not carry over to a pause in the next cinematic.
        storage.canResume = false;
        SetInCinematic(false);
    }
}

} // namespace cb

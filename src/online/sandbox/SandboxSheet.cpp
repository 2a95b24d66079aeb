/*
 * Shows one prompt in the look that its name selects, and passes the player's choice to the
 * callback given with it. Show fills the sheet and, for a look with a duration, starts Play, which
 * holds back the accept button while a bar fills. Accept and Decline both end in Close.
 */
#include "online/sandbox/SandboxSheet.h"

#include "core/localization/LocalizedText.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace cb {

void SandboxSheet::Look::Describe(Type<Look>& a_type)
{
    a_type.Required("message", &Look::messageKey);
    a_type.Required("accept", &Look::acceptKey);
    a_type.Required("picture", &Look::picture);
    a_type.Field("duration", &Look::duration);
}

void SandboxSheet::Describe(Type<SandboxSheet>& a_type)
{
    a_type.Required("looks", &SandboxSheet::looks);
    a_type.Field("picture", &SandboxSheet::picture);
    a_type.Field("message", &SandboxSheet::message);
    a_type.Field("acceptButton", &SandboxSheet::acceptButton);
    a_type.Field("acceptLabel", &SandboxSheet::acceptLabel);
    a_type.Field("progress", &SandboxSheet::progress);
    a_type.Field("progressFill", &SandboxSheet::progressFill);
    a_type.Action("Accept", &SandboxSheet::Accept);
    a_type.Action("Decline", &SandboxSheet::Decline);
}

void SandboxSheet::Show(SandboxHost::EPrompt a_prompt, const std::string& a_subject, Callback<bool> a_answer)
{
    // The prompt's name must be a key of the map, since at throws for a missing one.
    const Look& look = looks.at(std::string(EnumName(a_prompt)));
    m_answer = std::move(a_answer);
    picture->sprite = look.picture;
    message->SetKey(look.messageKey, {Literal(a_subject)});
    acceptLabel->SetKey(look.acceptKey);
    progress->SetActive(look.duration > 0);
    if (look.duration > 0)
        StartTask(Play(look.duration));
}

Task SandboxSheet::Play(float a_duration)
{
    acceptButton->SetInteractable(false);
    // After 2 of 5 seconds the bar stands at 0.4. Only accepting is held back meanwhile, not
    // declining.
    for (float elapsed = 0; elapsed < a_duration; elapsed += Time::Delta(ETimeBase::Real)) {
        progressFill->fillAmount = elapsed / a_duration;
        co_await NextFrame();
    }
    // The loop ends without having drawn a full bar.
    progressFill->fillAmount = 1;
    acceptButton->SetInteractable(true);
}

void SandboxSheet::Close(bool a_accepted)
{
    SetActive(false);
    GetNode().Destroy();
    m_answer.CallOnce(a_accepted);
}

} // namespace cb

/*
 * Cycles through numbered texts, with one dot for each. OnStart finds the texts, and Update counts
 * m_timeLeft down, first for reading and then for the transition. NextText only picks the next
 * text and leaves a request for Update to take up.
 */
#include "screens/menu/home/InfoCarrousel.h"

#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace cb {
namespace {

constexpr float kReadingSeconds = 5;
constexpr float kTransitionSeconds = 1;
constexpr Color kOtherStep{0.5f, 0.5f, 0.5f, 1};

std::string InfoKey(size_t a_index)
{
    // Three digits with leading zeros: index 7 gives KEY_HOME_INFO_007.
    return Format("KEY_HOME_INFO_{0:000}", a_index);
}

} // namespace

void InfoCarrousel::Describe(Type<InfoCarrousel>& a_type)
{
    a_type.Field("text", &InfoCarrousel::text);
    a_type.Field("clip", &InfoCarrousel::clip);
    a_type.Field("stepTemplate", &InfoCarrousel::stepTemplate);
    a_type.Action("NextText", &InfoCarrousel::NextText);
}

void InfoCarrousel::OnStart()
{
    // The number of dots so far is the next index to try. The search ends at the first missing
    // key, so texts after a gap aren't found.
    while (LocalizationManager::Instance().Contains(InfoKey(m_steps.size()))) {
        Image& dot = Instantiate(*stepTemplate, stepTemplate->GetNode().Parent());
        dot.SetActive(true);
        m_steps.emplace_back(&dot);
    }
    if (m_steps.empty())
        return SetActive(false);

    clip->SampleAt(0);
    m_timeLeft = kReadingSeconds;
    ShowNextText();
}

void InfoCarrousel::NextText()
{
    if (m_steps.empty())
        return;
    m_nextTextId = (m_nextTextId + 1) % m_steps.size();
    // A request made in the second half of a transition stays pending, and starts another once
    // this one has ended.
    m_requestNextText = true;
}

void InfoCarrousel::Update()
{
    const float before = m_timeLeft;
    m_timeLeft -= Time::Delta(ETimeBase::Real);

    if (!m_isAnimating) {
        if (!m_requestNextText && m_timeLeft <= 0)
            NextText();
        if (m_requestNextText) {
            m_isAnimating = true;
            m_timeLeft = kTransitionSeconds;
        }
        return;
    }

    // Changes the text in the one frame that crosses the middle, such as from 0.52 to 0.49 seconds
    // left. A long frame that jumps from 1 to below 0 crosses it too, so the change isn't missed.
    if (before > kTransitionSeconds / 2 && m_timeLeft <= kTransitionSeconds / 2)
        ShowNextText();
    m_isAnimating = m_timeLeft > 0;
    clip->SampleAt(m_isAnimating ? kTransitionSeconds - m_timeLeft : 0);
    if (!m_isAnimating)
        m_timeLeft = kReadingSeconds;
}

void InfoCarrousel::ShowNextText()
{
    m_requestNextText = false;
    text->SetKey(InfoKey(m_nextTextId));
    for (size_t index = 0; index < m_steps.size(); ++index)
        m_steps[index]->color = index == m_nextTextId ? kWhite : kOtherStep;
}

} // namespace cb

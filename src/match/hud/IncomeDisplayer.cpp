/*
 * Drives the income gauge, in thousandths of a cell. SetIncome updates the number at once but only
 * stores a target for the cells; FixedUpdate then moves the shown amount towards it and shares it
 * out among them. Each cell turns its share into a fill and flashes when it becomes full.
 * SetCellCount has to run first, as there are no cells before it.
 */
#include "match/hud/IncomeDisplayer.h"

#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cb {
namespace {

constexpr int kFillSpeed = 600; // thousandths a fixed step
constexpr float kFlashSeconds = 0.5f;
constexpr float kCostAlpha = 0.6f;
constexpr float kCostFadeSeconds = 0.2f;
constexpr Color kBoostedColor{0, 1, 0.3725f, 1};

} // namespace

void IncomeDisplayer_Cell::Describe(Type<IncomeDisplayer_Cell>& a_type)
{
    a_type.Field("rtrsf", &IncomeDisplayer_Cell::rtrsf);
    a_type.Field("incomeFilled", &IncomeDisplayer_Cell::incomeFilled);
    a_type.Field("costFrame", &IncomeDisplayer_Cell::costFrame);
    a_type.Field("glow", &IncomeDisplayer_Cell::glow);
}

void IncomeDisplayer_Cell::SetIncome(int a_value)
{
    incomeFilled->fillAmount = static_cast<float>(a_value) / IncomeDisplayer::kUnit;
    // The exchange stores the new value and gives back the old one, so a cell that stays at 1000
    // does not restart its flash on each step.
    if (std::exchange(m_lastIncome, a_value) != a_value && a_value == IncomeDisplayer::kUnit)
        m_flashEnd = Time::Seconds() + 2 * kFlashSeconds;
}

// Not a tween, which would allocate: cells fill all through a match, whatever the player does.
void IncomeDisplayer_Cell::Update()
{
    // Runs from 2 down to 0 over one second. The first curve's input goes from 0 to 1 in the first
    // half and the second's in the other half, so the glow rises, peaks at left = 1, then fades.
    const auto left = static_cast<float>(m_flashEnd - Time::Seconds()) / kFlashSeconds;
    glow->color.a = Eased(EEase::OutQuad, 2 - left) - Eased(EEase::OutQuad, 1 - left);
}

void IncomeDisplayer_Cell::DisplayCost(bool a_isPartOfCost)
{
    // The previous fade is stopped first, or two tweens would write the same alpha.
    KillTweens(*costFrame);
    TweenField(*costFrame, "color.a", a_isPartOfCost ? kCostAlpha : 0, kCostFadeSeconds);
}

void IncomeDisplayer::Describe(Type<IncomeDisplayer>& a_type)
{
    a_type.Field("cellTemplate", &IncomeDisplayer::cellTemplate);
    a_type.Field("cellParent", &IncomeDisplayer::cellParent);
    a_type.Field("incomeText", &IncomeDisplayer::incomeText);
    a_type.Field("incomeFactorText", &IncomeDisplayer::incomeFactorText);
    a_type.Field("incomeMaxText", &IncomeDisplayer::incomeMaxText);
}

void IncomeDisplayer::SetCellCount(int a_count)
{
    if (m_cells.Count() == 0)
        m_cells = {cellTemplate, cellParent};
    m_cells.SetPoolSize(a_count);
    for (int index = 0; index < a_count; ++index) {
        IncomeDisplayer_Cell& cell = *m_cells[index];
        // Each cell takes an equal slice of the parent's height: of 10 cells, index 3 spans 0.3 to
        // 0.4. The offsets below trim one unit at both ends, which leaves a gap between
        // neighbours.
        const Vec2 span = Vec2(index, index + 1) / static_cast<float>(a_count);
        cell.rtrsf->SetAnchors({0, span.x}, {1, span.y});
        cell.rtrsf->SetOffsets({0, 1}, {0, -1});
        cell.SetActive(true);
    }
    incomeMaxText->SetText(Format("Max:\n{0}", a_count));
}

void IncomeDisplayer::SetIncome(int a_value)
{
    m_targetIncome = a_value;
    // Only whole cells are counted: 2500 shows 2, and a negative income shows 0.
    incomeText->SetText(std::to_string(std::max(a_value, 0) / kUnit));
}

void IncomeDisplayer::SetIncomeFactor(float a_factor, float a_boost)
{
    incomeFactorText->SetText(Format("{0:##0}%", a_factor * 100));
    incomeFactorText->color = a_boost != 0 ? kBoostedColor : kWhite;
    // A punch still running is brought to its end first, so that the new one starts from the
    // resting scale.
    CompleteTweens(incomeFactorText->GetNode());
    PunchScale(incomeFactorText->GetNode(), Vec2(1), 0.5f, 1, 1);
}

void IncomeDisplayer::SetCost(int a_units)
{
    for (int index = 0; index < m_cells.Count(); ++index)
        m_cells[index]->DisplayCost(index < a_units);
}

void IncomeDisplayer::FixedUpdate()
{
    // Moves by at most 600 a step, up or down. From 0 to a target of 2500 it passes 600, 1200,
    // 1800 and 2400; at 2400 the first cells hold 1000, 1000, 400 and 0.
    m_currentIncome += std::clamp(m_targetIncome - m_currentIncome, -kFillSpeed, kFillSpeed);
    // A cell that is gone keeps its place, so that each of the others still shows its own thousand.
    for (int index = 0; index < m_cells.Count(); ++index) {
        if (IncomeDisplayer_Cell* cell = m_cells[index].Get())
            cell->SetIncome(std::clamp(m_currentIncome - kUnit * index, 0, kUnit));
    }
}

} // namespace cb

// The income gauge: a stack of cells that fills towards the player's income, and frames the cost of the held card.
#pragma once

#include "core/containers/Pool.h"
#include "engine/scene/Component.h"

namespace cb {

class AnchoredRect;
class Image;
class Text;

class IncomeDisplayer_Cell : public Component {
public:
    static void Describe(Type<IncomeDisplayer_Cell>& a_type);

    // From 0 to 1000. The cell flashes as it becomes full.
    void SetIncome(int a_value);
    void DisplayCost(bool a_isPartOfCost);

    Ref<AnchoredRect> rtrsf;
    Ref<Image> incomeFilled;
    Ref<Image> costFrame;
    Ref<Image> glow;

private:
    void Update() override;

    int m_lastIncome = 1000;
    double m_flashEnd = 0;
};

class IncomeDisplayer : public Component {
public:
    // Income is counted in thousandths of a cell.
    static constexpr int kUnit = 1000;

    static void Describe(Type<IncomeDisplayer>& a_type);

    void SetCellCount(int a_count);
    void SetIncome(int a_value);
    void SetIncomeFactor(float a_factor, float a_boost);
    // In cells; 0 clears the frames.
    void SetCost(int a_units);

    Ref<IncomeDisplayer_Cell> cellTemplate;
    Ref<Node> cellParent;
    Ref<Text> incomeText;
    Ref<Text> incomeFactorText;
    Ref<Text> incomeMaxText;

private:
    void FixedUpdate() override;

    Pool<IncomeDisplayer_Cell> m_cells;
    int m_targetIncome = 0;
    int m_currentIncome = 0;
};

} // namespace cb

// Rows and columns. A child keeps the length it has, takes its content's if it fits, and takes the room it is given if
// it stretches: all of it across the line, and its share of what is left along it.
#pragma once

#include "engine/ui/Layout.h"

namespace cb {

class LineLayout : public Layout, public Measurable {
public:
    static void Describe(Type<LineLayout>& a_type);

    void Arrange(int a_axis) override;
    float PreferredLength(int a_axis) const override;

    // Call MarkLayoutDirty on the rectangle after changing these.
    Padding padding;
    float spacing = 0;
    Alignment align;

protected:
    LineLayout(int a_axis, Vec2 a_alignment) : align{a_alignment}, m_axis(a_axis) {}

private:
    void ArrangeAlong(const Rect& a_room);
    void ArrangeAcross(const Rect& a_room);
    float Gaps() const;

    int m_axis;
};

// From left to right, centred by default.
class Row : public LineLayout {
public:
    Row() : LineLayout(kAxisX, {0.5f, 0.5f}) {}
};

// From top to bottom, at the top by default.
class Column : public LineLayout {
public:
    Column() : LineLayout(kAxisY, {0.5f, 1}) {}
};

} // namespace cb

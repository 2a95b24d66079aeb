/*
 * Colours as many images yellow as the value says, counted from the first, and the rest grey.
 */
#include "core/widgets/UIRate.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace cb {

void UIRate::Describe(Type<UIRate>& a_type)
{
    a_type.Required("rates", &UIRate::rates);
    a_type.Action("SetValue", &UIRate::SetValue);
}

void UIRate::SetValue(int a_value)
{
    constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    m_value = a_value;
    // A value of 3 lights indexes 0 to 2. Zero or less lights none, and a value above the number
    // of images lights them all.
    for (int index = 0; index < std::ssize(rates); ++index)
        rates[index]->color = index < a_value ? kYellow : kGrey;
}

} // namespace cb

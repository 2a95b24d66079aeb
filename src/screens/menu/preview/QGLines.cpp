/*
 * Exposes the texts and actions of the lines to content, and passes a button's click up to the
 * QGPanel, which places the information line.
 */
#include "screens/menu/preview/QGLines.h"

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "screens/menu/preview/QGPanel.h"

namespace cb {

void ChanLine::Describe(Type<ChanLine>& a_type)
{
    a_type.Field("nameText", &ChanLine::nameText);
    a_type.Field("msgText", &ChanLine::msgText);
}

void QGInfoLine::Describe(Type<QGInfoLine>& a_type)
{
    a_type.Action("HideInfoLine", &QGInfoLine::HideInfoLine);
}

void QGButton::Describe(Type<QGButton>& a_type)
{
    a_type.Field("line", &QGButton::line);
    a_type.Action("OnClick", &QGButton::OnClick);
}

void QGButton::OnClick()
{
    // The button holds no reference to the panel, so it has to lie somewhere below a QGPanel in
    // the scene.
    Require(GetNode().GetInParents<QGPanel>()).QGButtonClicked(*this);
}

} // namespace cb

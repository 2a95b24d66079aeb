/*
 * Registers the components of two panels for content, first the picture gallery and then the
 * QGPanel with its lines and its button.
 */
#include "screens/menu/preview/PreviewTypes.h"

#include "engine/scene/Type.h"
#include "screens/menu/preview/PreviewPanel.h"
#include "screens/menu/preview/QGLines.h"
#include "screens/menu/preview/QGPanel.h"
#include "screens/menu/preview/Screenshot.h"

namespace cb {

void RegisterPreviewTypes(TypeRegistry& a_types)
{
    a_types.Add<PreviewPanel, Screenshot>();
    a_types.Add<QGPanel, ChanLine, QGButtonLine, QGInfoLine, QGButton>();
}

} // namespace cb

/*
 * Hands the registry the overlay's component types in one call, and the listener data with the
 * phase classes in a second one.
 */
#include "story/tutorial/TutoTypes.h"

#include "engine/scene/Type.h"
#include "story/tutorial/Highlighter.h"
#include "story/tutorial/TutoLink.h"
#include "story/tutorial/TutoListenerManager.h"
#include "story/tutorial/TutoUIPanel.h"

namespace cb {

void RegisterTutoTypes(TypeRegistry& a_types)
{
    a_types.Add<TutoUIPanel, TutoListenerManager, Highlighter, TutoLink>();
    a_types.Add<TutoListenerData, TutoGenericPhase, TutoPhase1, TutoPhase2, TutoPhase3>();
}

} // namespace cb

#include "story/StoryTypes.h"

#include "engine/scene/Type.h"
#include "story/StoryState.h"

namespace cb {

void RegisterStoryTypes(TypeRegistry& a_types)
{
    a_types.Add<StoryState>();
}

} // namespace cb

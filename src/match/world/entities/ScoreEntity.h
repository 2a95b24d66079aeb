// The points that rise from where they were won or lost.
#pragma once

#include "match/world/entities/ScreenSizedEntity.h"

namespace cb {

class ClipPlayer;

class ScoreEntity : public ScreenSizedEntity {
public:
    static void Describe(Type<ScoreEntity>& a_type);

    void SetData(std::string a_text);

    Ref<TextRenderer> scoreText;
    Ref<ClipPlayer> anim;
};

} // namespace cb

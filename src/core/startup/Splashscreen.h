// The first scene. Its clip plays the logo's jingle, then moves on to the root scene.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

struct AudioData;
class LoadingMusic;

class Splashscreen : public Component {
public:
    static void Describe(Type<Splashscreen>& a_type);

    void PlayLogoSound();
    void NextScene();

    Ref<LoadingMusic> logoMusic;
    std::shared_ptr<AudioData> musicData;
};

} // namespace cb

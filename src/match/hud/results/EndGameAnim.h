// The banner that announces how a match ended.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace cb {

struct AudioData;
class ClipPlayer;
class EndGamePanel;
class Image;
class Sprite;
class Text;

class EndGameAnim : public Component {
public:
    // The analytics receive these names.
    enum class EMode : uint8_t { Win, Draw, Defeat, Gameover };

    struct AnimData {
        static void Describe(Type<AnimData>& a_type);

        Color color1 = kWhite;
        Color color2 = kWhite;
        Color color3 = kWhite;
        std::shared_ptr<const Sprite> emblem;
        std::string soundFx; // An entry of the sound bank.
    };

    static void Describe(Type<EndGameAnim>& a_type);

    // A mode that is unknown keeps the look chosen before.
    void SetData(EMode a_mode, std::string a_message);
    void PlayAnim();
    // For the last event of the clip. The results wait for it.
    void OnAnimationEnd();

    AnimData winData;
    AnimData drawData;
    AnimData defeatData;
    AnimData gameoverData;
    Ref<Image> background;
    Ref<Image> emblem;
    // What takes each of the three colours.
    std::vector<Ref<Image>> images1;
    std::vector<Ref<Image>> images2;
    std::vector<Ref<Image>> images3;
    Ref<Text> text;
    Ref<ClipPlayer> anim;
    Ref<EndGamePanel> endGamePanel;

private:
    const AnimData* m_selectedData = &gameoverData;
    std::string m_message;
};

} // namespace cb

// Shows the home screen's pieces of advice one after the other.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class ClipPlayer;
class Image;
class LocalizedText;

class InfoCarrousel : public Component {
public:
    static void Describe(Type<InfoCarrousel>& a_type);

    void NextText();

    Ref<LocalizedText> text;
    Ref<ClipPlayer> clip; // Of one second, half-way through which the text is out of sight.
    Ref<Image> stepTemplate;

private:
    void OnStart() override;
    void Update() override;
    void ShowNextText();

    std::vector<Ref<Image>> m_steps; // A dot for each text.
    size_t m_nextTextId = 0;
    float m_timeLeft = 0;
    bool m_isAnimating = false;
    bool m_requestNextText = false;
};

} // namespace cb

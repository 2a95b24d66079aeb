// One floating message: it plays its entry clip, slides to its place in the stack, waits, and plays its exit clip.
#pragma once

#include "core/popups/MessageManager.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cb {

class AnchoredRect;
class Clip;
class ClipPlayer;
class Text;

class FloatingMessage : public Component {
public:
    enum class EStackMethod { StackUp, StackDown };

    static void Describe(Type<FloatingMessage>& a_type);

    void Init(float a_duration, std::string a_msg, Vec2 a_targetPos, MessageManager::EMessageStyle a_style);
    // Also takes back a message that had begun to leave.
    void ResetTimeLeft(float a_duration);
    void DeleteRequest();
    // The last event of the exit clip.
    void OnAnimationFinish();

    const std::string& Message() const { return m_message; }
    float Height() const;

    Ref<Text> text;
    Ref<ClipPlayer> anim;
    std::shared_ptr<const Clip> inClip;
    std::shared_ptr<const Clip> outClip;
    EStackMethod stackMethods = EStackMethod::StackUp;

    MessageManager::EMessageStyle style = MessageManager::EMessageStyle::Normal;
    Vec2 targetPos{0}; // The base of the stack.
    Vec2 offset{0};    // From there.

private:
    void Update() override;
    AnchoredRect& Rectangle() const;

    std::string m_message;
    float m_timeLeft = 0;
    bool m_removeAfterAnimation = false;
};

} // namespace cb

// The screen that the sandbox shows where a phone would show its store, a sign-in or a video.
#pragma once

#include "engine/scene/Component.h"
#include "engine/services/sandbox/Sandbox.h"

#include <map>
#include <memory>
#include <string>

namespace cb {

class Button;
class Image;
class LocalizedText;

// It answers once, and then destroys itself.
class SandboxSheet : public Component {
public:
    // How one kind of prompt is worded and pictured.
    struct Look {
        static void Describe(Type<Look>& a_type);

        std::string messageKey; // Takes the prompt's subject.
        std::string acceptKey;
        std::shared_ptr<const Sprite> picture;
        float duration = 0; // Seconds before it can be accepted.
    };

    static void Describe(Type<SandboxSheet>& a_type);

    void Show(SandboxHost::EPrompt a_prompt, const std::string& a_subject, Callback<bool> a_answer);
    void Accept() { Close(true); }
    void Decline() { Close(false); }

    std::map<std::string, Look> looks; // By the name of the prompt.
    Ref<Image> picture;
    Ref<LocalizedText> message;
    Ref<Button> acceptButton;
    Ref<LocalizedText> acceptLabel;
    Ref<Node> progress;
    Ref<Image> progressFill;

private:
    Task Play(float a_duration);
    void Close(bool a_accepted);

    Callback<bool> m_answer;
};

} // namespace cb

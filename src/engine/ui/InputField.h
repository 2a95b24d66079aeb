// A control to type into, with selection, the clipboard and input methods. What it shows is always literal.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/TextEditor.h"

namespace cb {

class InputMarks;
class Text;

class InputField : public Control, public DragHandler {
public:
    static void Describe(Type<InputField>& a_type);

    // The field that has the keyboard, if any.
    static InputField* Focused();

    InputField() { reacts = false; }

    const std::string& GetText() const { return m_editor.GetText(); }
    void SetText(std::string_view a_text, ENotify a_notify = ENotify::Yes);
    void SetCharacterLimit(int a_limit) { m_editor.characterLimit = a_limit; }

    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;

    // Each is given the text. Enter submits a field of one line, which keeps the keyboard.
    ActionList onChange;
    ActionList onSubmit;
    ActionList onEndEdit;
    Signal<const std::string&> changed;
    Signal<const std::string&> submitted;
    Signal<const std::string&> editEnded;

    Ref<Text> label; // fills a clipped parent, in which it slides to keep the caret in view
    Ref<InputMarks> marks;
    Ref<Node> placeholder; // optional, as is the next
    Ref<Node> shownWhenFocused;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Handle(const KeyStroke& a_stroke);
    void Handle(const TypedText& a_typed);
    void Handle(const Composition& a_composition);
    void HandleShortcut(EKey a_key);
    std::optional<size_t> DestinationOf(const KeyStroke& a_stroke) const;
    void MoveCaretTo(Vec2 a_pixel, TextEditor::ESelection a_selection);
    void Announce(const ActionList& a_actions, const Signal<const std::string&>& a_signal) const;
    void Show();

    TextEditor m_editor;
    std::string m_composition;
};

} // namespace cb

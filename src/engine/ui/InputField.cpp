/*
 * Routes pointer and keyboard input into a text editor and mirrors the result in a label. One
 * field at a time has the focus, kept in a static reference that Focus and Unfocus change. While
 * focused, Update feeds each keyboard event to a Handle overload, calls Show and then announces
 * what changed. Text that an input method is still composing stays outside the editor and is only
 * spliced into the label, so listeners are not given it. Caret movement by line or pointer reads
 * the label's layout, which is why Show must follow each edit.
 */
#include "engine/ui/InputField.h"

#include "engine/input/WindowInput.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Type.h"
#include "engine/ui/InputMarks.h"
#include "engine/ui/Text.h"

namespace cb {
namespace {

using ESelection = TextEditor::ESelection;

Ref<InputField>& FocusedField()
{
    static Ref<InputField> field;
    return field;
}

} // namespace

void InputField::Describe(Type<InputField>& a_type)
{
    a_type.Base<Control>();
    a_type.Property(
        "characterLimit", [](const InputField& a_field) { return a_field.m_editor.characterLimit; },
        &InputField::SetCharacterLimit);
    a_type.Property(
        "multiline", [](const InputField& a_field) { return a_field.m_editor.multiline; },
        [](InputField& a_field, bool a_multiline) { a_field.m_editor.multiline = a_multiline; });
    // Text set through the property is not announced.
    a_type.Property("text", &InputField::GetText,
                    [](InputField& a_field, std::string_view a_text) { a_field.SetText(a_text, ENotify::No); });
    a_type.Field("onChange", &InputField::onChange);
    a_type.Field("onSubmit", &InputField::onSubmit);
    a_type.Field("onEndEdit", &InputField::onEndEdit);
    a_type.Field("label", &InputField::label);
    a_type.Field("marks", &InputField::marks);
    a_type.Optional("placeholder", &InputField::placeholder);
    a_type.Optional("shownWhenFocused", &InputField::shownWhenFocused);
}

InputField* InputField::Focused()
{
    return FocusedField();
}

void InputField::SetText(std::string_view a_text, ENotify a_notify)
{
    if (a_text == GetText())
        return;
    m_editor.SetText(a_text);
    // Before the field runs, only the editor takes the text; OnEnable shows it later.
    if (IsRunning())
        Show();
    if (a_notify == ENotify::Yes)
        Announce(onChange, changed);
}

void InputField::Focus()
{
    if (Focused() == this || !IsOperable())
        return;
    // The other field lets go first. Its StopTyping would otherwise end the typing that is started
    // here, and its listeners hear of the end before this field has the keyboard.
    if (InputField* other = Focused())
        other->Unfocus();
    FocusedField() = this;
    StartTyping(GetRect().ScreenRect());
    Show();
}

void InputField::Unfocus()
{
    if (Focused() != this)
        return;
    // Cleared before the rest, so that Show draws an unfocused field and a listener that calls
    // Unfocus again returns at once. An unfinished composition is dropped.
    FocusedField().Reset();
    StopTyping();
    m_composition.clear();
    m_editor.MoveTo(m_editor.Caret(), ESelection::Drop);
    Show();
    Announce(onEndEdit, editEnded);
}

void InputField::OnPointerDown(const PointerEvent& a_event)
{
    Control::OnPointerDown(a_event);
    // Must come before the caret is moved, as MoveCaretTo ignores a field without focus.
    Focus();
    MoveCaretTo(a_event.position, ESelection::Drop);
}

void InputField::OnDrag(const PointerEvent& a_event)
{
    MoveCaretTo(a_event.position, ESelection::Extend);
}

void InputField::OnEnable()
{
    TextStyle style = label->Style();
    // Typed tags must stay literal, so that offsets in the label match those in the editor's text.
    style.tags = ETags::Ignore;
    style.wraps = m_editor.multiline;
    style.minSize = 0;
    style.overflow = ETextOverflow::Spill;
    if (m_editor.multiline)
        style.verticalAlign = ETextVerticalAlign::Top;
    label->SetStyle(style);
    Show();
}

void InputField::OnDisable()
{
    Control::OnDisable();
    Unfocus();
}

void InputField::Update()
{
    Control::Update();
    if (Focused() != this)
        return;
    const bool isPressedOutside = std::ranges::any_of(Input::Touches(), [this](const Touch& a_touch) {
        return a_touch.phase == ETouchPhase::Began && !GetRect().ScreenRect().Contains(a_touch.position);
    });
    // Checked before the keyboard, so events of the frame in which the focus is lost are not
    // handled.
    if (isPressedOutside || !IsOperable())
        return Unfocus();

    for (const KeyboardEvent& event : Input::KeyboardEvents()) {
        // An earlier event, or a listener to it, may have taken the focus away.
        if (Focused() != this)
            break;
        // A copy, since GetText returns a reference to text that the handler may change.
        const std::string before = GetText();
        std::visit([this](const auto& a_event) { Handle(a_event); }, event);
        // Brings the layout up to date for the next event, which may ask it where the caret goes.
        Show();
        const auto* stroke = std::get_if<KeyStroke>(&event);
        if (GetText() != before)
            Announce(onChange, changed);
        else if (stroke && stroke->key == EKey::Enter && !stroke->isRepeat && !m_editor.multiline &&
                 m_composition.empty())
            Announce(onSubmit, submitted);
    }
}

void InputField::Handle(const KeyStroke& a_stroke)
{
    // While an input method composes, the keys are its own.
    if (!m_composition.empty())
        return;
    const std::optional<size_t> destination = DestinationOf(a_stroke);
    // Backspace and Delete share the destinations of Left and Right, and erase up to there instead
    // of moving. Both keys have a destination in every case, so it can be read unchecked.
    if (a_stroke.key == EKey::Backspace || a_stroke.key == EKey::Delete)
        m_editor.EraseTo(*destination);
    else if (destination)
        m_editor.MoveTo(*destination, a_stroke.shift ? ESelection::Extend : ESelection::Drop);
    else if (a_stroke.key == EKey::Enter && m_editor.multiline)
        m_editor.Insert("\n");
    else if (a_stroke.key == EKey::Escape)
        Unfocus();
    else if (a_stroke.control)
        HandleShortcut(a_stroke.key);
}

void InputField::Handle(const TypedText& a_typed)
{
    // The finished text takes the place of the composition.
    m_composition.clear();
    m_editor.Insert(a_typed.text);
}

void InputField::Handle(const Composition& a_composition)
{
    m_composition = a_composition.text;
    // Inserting nothing removes the selection, which the composition is to replace.
    if (!m_composition.empty())
        m_editor.Insert({});
}

void InputField::HandleShortcut(EKey a_key)
{
    if (a_key == LetterKey('a'))
        m_editor.SelectAll();
    // Cutting passes through here and then through the erasing below, so the copy has to come
    // first. An empty selection leaves the clipboard as it was.
    if ((a_key == LetterKey('c') || a_key == LetterKey('x')) && !m_editor.Selection().empty())
        Platform::SetClipboard(std::string(m_editor.Selection()));
    if (a_key == LetterKey('x'))
        m_editor.Insert({});
    if (a_key == LetterKey('v'))
        m_editor.Insert(Platform::Clipboard());
}

std::optional<size_t> InputField::DestinationOf(const KeyStroke& a_stroke) const
{
    // Without shift, Left and Right go to the edge of a selection rather than one step from the
    // caret.
    const bool leavesSelection = !m_editor.Selection().empty() && !a_stroke.shift;
    const Rect caret = label->Laid().CaretAt(m_editor.Caret());
    constexpr float kLineEnd = 1e5f;
    switch (a_stroke.key) {
    case EKey::Left:
    case EKey::Backspace:
        if (leavesSelection)
            return m_editor.SelectionBegin();
        return a_stroke.control ? m_editor.PreviousWord() : m_editor.PreviousCharacter();
    case EKey::Right:
    case EKey::Delete:
        if (leavesSelection)
            return m_editor.SelectionEnd();
        return a_stroke.control ? m_editor.NextWord() : m_editor.NextCharacter();
    case EKey::Up:
        // One caret height up from the caret's middle lands in the line above: a middle at 50 and
        // a height of 20 ask for the offset at 70.
        return label->Laid().OffsetAt(caret.Center() + Vec2(0, caret.Height()));
    case EKey::Down:
        return label->Laid().OffsetAt(caret.Center() - Vec2(0, caret.Height()));
    case EKey::Home:
        return label->Laid().OffsetAt({-kLineEnd, caret.Center().y});
    case EKey::End:
        return label->Laid().OffsetAt({kLineEnd, caret.Center().y});
    default:
        // No destination tells Handle to try the key as Enter, Escape or a shortcut.
        return {};
    }
}

void InputField::MoveCaretTo(Vec2 a_pixel, ESelection a_selection)
{
    // During a composition the label holds more text than the editor, so an offset read from it
    // could point to the wrong place.
    if (Focused() != this || !m_composition.empty())
        return;
    m_editor.MoveTo(label->Laid().OffsetAt(label->GetRect().ScreenToLocal(a_pixel)), a_selection);
    Show();
}

// A copy, as a listener may change the text.
void InputField::Announce(const ActionList& a_actions, const Signal<const std::string&>& a_signal) const
{
    const std::string text = GetText();
    a_actions.Invoke(text);
    a_signal.Emit(text);
}

void InputField::Show()
{
    const bool isFocused = Focused() == this;
    // With "abcd", the caret at 2 and "xy" being composed, the label shows "abxycd" and the caret
    // is drawn at 4.
    label->SetText(std::string(GetText()).insert(m_editor.Caret(), m_composition));
    if (placeholder)
        placeholder->SetActive(label->GetText().empty());
    if (shownWhenFocused)
        shownWhenFocused->SetActive(isFocused);

    const size_t caret = m_editor.Caret() + m_composition.size();
    marks->SetActive(isFocused);
    // A composition starts with no selection left, so the marked range then covers just the
    // composed text: 2 to 4 in that example.
    marks->Mark(caret, m_editor.SelectionBegin(), m_editor.SelectionEnd() + m_composition.size());

    // The text slides no further than the caret needs, and back as far as its end allows.
    AnchoredRect& rect = label->GetRect();
    const Rect box = rect.LocalRect();
    const Rect mark = label->Laid().CaretAt(caret);
    const Rect end = label->Laid().CaretAt(label->GetText().size());
    // Without focus this stays 0, and the text returns to its beginning.
    Vec2 slide(0);
    if (isFocused && m_editor.multiline) {
        // Y runs upwards: in a box from -50 to 50, a caret whose lower edge is at -80 needs a
        // slide of 30.
        slide.y = std::min(std::max(rect.Y(), box.min.y - mark.min.y), box.max.y - mark.max.y);
        slide.y = std::max(0.0f, std::min(slide.y, box.min.y - end.min.y));
    } else if (isFocused) {
        const float right = box.max.x - InputMarks::kCaretWidth;
        // With right at 198, a caret ending at 250 moves the text to -52. Once deleting brings
        // caret and end to 220, the next line lets it back to -22.
        slide.x = std::max(std::min(rect.X(), right - mark.max.x), box.min.x - mark.min.x);
        slide.x = std::min(0.0f, std::max(slide.x, right - end.max.x));
    }
    rect.SetPosition(slide);
}

} // namespace cb

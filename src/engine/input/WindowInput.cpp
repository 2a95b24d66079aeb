/*
 * Translates SDL events into posts to Input, and screen areas back into window coordinates for
 * text input. PostWindowEvent picks the events that matter and the helpers convert their
 * positions: points or window fractions become window pixels, then the y axis is flipped and the
 * screen's offset taken off. StartTyping runs the conversion backwards. Mouse and direct touches
 * reach Input by the same calls, with fingers mapped to small ids first.
 */
#include "engine/input/WindowInput.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>

namespace cb {
namespace {

// The window system counts in points, which are larger than pixels on a dense display.
Vec2 PixelsPerPoint(SDL_Window* a_window)
{
    Vec2i points{0};
    if (a_window)
        SDL_GetWindowSize(a_window, &points.x, &points.y);
    // A missing window, or one without a size, gives 1 and avoids a division by zero. A window 800
    // points and 1600 pixels wide gives 2.
    return points.x > 0 && points.y > 0 ? Vec2(Screen::WindowSize()) / Vec2(points) : Vec2(1);
}

Vec2 FromWindowPixels(Vec2 a_fromTopLeft)
{
    // With a window 720 pixels high and no offset, a y of 100 from the top becomes 620 from the
    // bottom.
    return Vec2(a_fromTopLeft.x, static_cast<float>(Screen::WindowSize().y) - a_fromTopLeft.y) - Vec2(Screen::Offset());
}

Vec2 MousePosition(const auto& a_event)
{
    return FromWindowPixels(Vec2(a_event.x, a_event.y) * PixelsPerPoint(SDL_GetWindowFromID(a_event.windowID)));
}

Vec2 FingerPosition(const SDL_TouchFingerEvent& a_event)
{
    // SDL gives finger positions as fractions of the window, so 0.5 of 1280 pixels is 640 and no
    // point scale is needed.
    return FromWindowPixels(Vec2(a_event.x, a_event.y) * Vec2(Screen::WindowSize()));
}

// Fingers take the lowest free id, as on a phone: the first one down is touch 0.
void PostFinger(const SDL_TouchFingerEvent& a_event)
{
    // An entry's index is the touch id, and it stays taken from finger down to finger up. With all
    // ten taken, a further finger is ignored, along with its moves and its release.
    static std::array<std::optional<SDL_FingerID>, 10> fingers;
    auto slot = std::ranges::find(fingers, std::optional(a_event.fingerId));
    if (slot == fingers.end() && a_event.type == SDL_FINGERDOWN)
        slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
    if (slot == fingers.end())
        return;

    const int id = static_cast<int>(slot - fingers.begin());
    if (a_event.type == SDL_FINGERDOWN) {
        *slot = a_event.fingerId;
        Input::PostTouchDown(id, FingerPosition(a_event));
    } else if (a_event.type == SDL_FINGERMOTION) {
        Input::PostTouchMove(id, FingerPosition(a_event));
    } else {
        slot->reset();
        // For id 0 the release also sets the mouse position, so PostMouseLeft has to follow it.
        Input::PostTouchUp(id, FingerPosition(a_event));
        Input::PostMouseLeft(); // a lifted finger hovers over nothing
    }
}

EKey ToKey(SDL_Keycode a_code)
{
    static constexpr std::pair<SDL_Keycode, EKey> kKeys[] = {
        {SDLK_RETURN, EKey::Enter}, {SDLK_KP_ENTER, EKey::Enter},      {SDLK_ESCAPE, EKey::Escape},
        {SDLK_TAB, EKey::Tab},      {SDLK_BACKSPACE, EKey::Backspace}, {SDLK_DELETE, EKey::Delete},
        {SDLK_LEFT, EKey::Left},    {SDLK_RIGHT, EKey::Right},         {SDLK_UP, EKey::Up},
        {SDLK_DOWN, EKey::Down},    {SDLK_HOME, EKey::Home},           {SDLK_END, EKey::End}};
    for (const auto& [code, key] : kKeys) {
        if (code == a_code)
            return key;
    }
    // SDL's codes for printable keys are their characters, and these begin at 32, above the named
    // values of EKey. Codes past 'z' that are not in the table become Other.
    return a_code >= ' ' && a_code <= 'z' ? LetterKey(static_cast<char>(a_code)) : EKey::Other;
}

} // namespace

void PostWindowEvent(const SDL_Event& a_event)
{
    switch (a_event.type) {
    case SDL_MOUSEMOTION:
        // SDL can also report a finger as a mouse; taking those events too would post the same
        // touch twice.
        if (a_event.motion.which != SDL_TOUCH_MOUSEID)
            Input::PostTouchMove(Input::kMouseId, MousePosition(a_event.motion));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (a_event.button.which != SDL_TOUCH_MOUSEID && a_event.button.button == SDL_BUTTON_LEFT) {
            const auto post = a_event.type == SDL_MOUSEBUTTONDOWN ? Input::PostTouchDown : Input::PostTouchUp;
            post(Input::kMouseId, MousePosition(a_event.button));
        }
        break;
    case SDL_MOUSEWHEEL:
        Input::PostWheel({a_event.wheel.preciseX, a_event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // A touch pad reports its fingers too, but what it means by them arrives as mouse events.
        if (SDL_GetTouchDeviceType(a_event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            PostFinger(a_event.tfinger);
        break;
    case SDL_KEYDOWN:
        Input::PostKeyboard(KeyStroke{.key = ToKey(a_event.key.keysym.sym),
                                      .shift = (a_event.key.keysym.mod & KMOD_SHIFT) != 0,
                                      .control = (a_event.key.keysym.mod & KMOD_CTRL) != 0,
                                      .isRepeat = a_event.key.repeat != 0});
        break;
    case SDL_TEXTINPUT:
        Input::PostKeyboard(TypedText{a_event.text.text});
        break;
    case SDL_TEXTEDITING:
        Input::PostKeyboard(Composition{a_event.edit.text});
        break;
    case SDL_WINDOWEVENT:
        if (a_event.window.event == SDL_WINDOWEVENT_LEAVE)
            Input::PostMouseLeft();
        else if (a_event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            Input::PostCancel();
        break;
    default:
        break;
    }
}

void StartTyping(const Rect& a_area)
{
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (!window)
        return;
    const Vec2 scale = PixelsPerPoint(window);
    // The area's top left corner, since y grows upwards here and downwards in SDL.
    const Vec2 corner = Vec2(a_area.min.x, a_area.max.y) + Vec2(Screen::Offset());
    const Vec2i at(Vec2(corner.x, static_cast<float>(Screen::WindowSize().y) - corner.y) / scale);
    const Vec2i size(a_area.Size() / scale);
    const SDL_Rect area{at.x, at.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void StopTyping()
{
    // Without the video subsystem there is no typing to stop, so the call does nothing.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_StopTextInput();
}

} // namespace cb

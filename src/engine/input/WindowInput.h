// The link between the window's input devices and Input.
#pragma once

#include "engine/base/Math.h"

#include <string>

union SDL_Event;

namespace cb {

// Posts the event to Input if it is one of the mouse, a finger or the keyboard.
void PostWindowEvent(const SDL_Event& a_event);

// Turns typing and the input method on. Its candidates appear beside a_area, given in screen pixels.
void StartTyping(const Rect& a_area);
void StopTyping();

} // namespace cb

// The player's pointer and keyboard. All goes through the same events as a real mouse's.
#pragma once

#include "tools/drive/client/Condition.h"

namespace cb::drive {

class Hand {
public:
    explicit Hand(Session& a_session) : m_session(a_session) {}

    // These take a place off the words: a node, or two fractions of the screen. They wait for a node to stand still,
    // and Aim also for it to be pressable.
    Vec2 Aim(Words& a_words);
    Vec2 Locate(Words& a_words);

    void Tap(Vec2 a_point);
    // Taps the node whenever it can be pressed, with a pause between taps.
    void TapUntil(const NodeQuery& a_query, const Condition& a_condition);
    void Press(Vec2 a_point);
    // Over a quarter of a second, at an even speed.
    void MoveTo(Vec2 a_point);
    void Release();
    void TurnWheel(Vec2 a_point, float a_notches);
    // Scrolls the list that holds a node until the node's middle is in view.
    void Reveal(const NodeQuery& a_query);
    void Reveal(Node& a_node);

    void Type(const std::string& a_text);
    // "enter", "backspace", "ctrl+a", "shift+left"
    void StrikeKey(std::string a_name);

private:
    enum class EDemand { Shown, Pressable };

    Vec2 TakePlace(Words& a_words, EDemand a_demand);
    void Settle();
    // Turns the wheel once towards the node, unless it is in view.
    Obstacle Scroll(const Node& a_node);

    Session& m_session;
    Vec2 m_position{0};
    bool m_isDown = false;
};

} // namespace cb::drive

// The lines of a journey that a client carries out.
#pragma once

#include "tools/drive/client/Hand.h"

namespace cb::drive {

class Commands {
public:
    explicit Commands(Session& a_session) : m_session(a_session), m_hand(a_session) {}

    // Returns what a "read" has read. Throws StepFailure.
    std::string Run(Words a_words);

private:
    void Tap(Words& a_words);
    void Poke(Words& a_words);
    void Hold(Words& a_words);
    void Press(Words& a_words);
    void Move(Words& a_words);
    void Release(Words& a_words);
    void Drag(Words& a_words);
    void Fling(Words& a_words);
    void Scroll(Words& a_words);
    void Reveal(Words& a_words);
    void Type(Words& a_words);
    void Key(Words& a_words);

    void Wait(Words& a_words);
    void Keep(Words& a_words);
    void If(Words& a_words);
    void Pass(Words& a_words);
    void Pace(Words& a_words);
    void Read(Words& a_words);

    void Tree(Words& a_words);
    void Shot(Words& a_words);
    void Fits(Words& a_words);

    void Pause(Words& a_words);
    void Resume(Words& a_words);
    void Resize(Words& a_words);
    void Language(Words& a_words);
    void Open(Words& a_words);
    void Close(Words& a_words);
    void Call(Words& a_words);
    void Event(Words& a_words);
    // Fails on an overflowing text, or on a control of the panel's own that can be neither pressed nor scrolled to.
    void Survey(Words& a_words);

    void PressAndMove(Words& a_words);
    Node& AwaitNode(Words& a_words);

    Session& m_session;
    Hand m_hand;
    std::string m_read;
};

} // namespace cb::drive

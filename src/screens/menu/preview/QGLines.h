// The lines and the buttons that the QGPanel is made of.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace cb {

class Text;

// One message of the channel.
class ChanLine : public Component {
public:
    static void Describe(Type<ChanLine>& a_type);

    Ref<Text> nameText;
    Ref<Text> msgText;
};

class QGButtonLine : public Component {
public:
    int LineIndex() const { return GetNode().SiblingIndex(); }
};

// Stands among the button lines, under the one that was pressed.
class QGInfoLine : public Component {
public:
    static void Describe(Type<QGInfoLine>& a_type);

    int LineIndex() const { return GetNode().SiblingIndex(); }
    void HideInfoLine() { SetActive(false); }
};

class QGButton : public Component {
public:
    static void Describe(Type<QGButton>& a_type);

    void OnClick();

    Ref<QGButtonLine> line;
};

} // namespace cb

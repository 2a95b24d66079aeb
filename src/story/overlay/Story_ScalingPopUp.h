// The base of the story panel's pop-ups that list a step's costs or rewards, and open by growing from nothing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <vector>

namespace cb {

class Story_ScalingPopUp : public Component {
public:
    static void Describe(Type<Story_ScalingPopUp>& a_type);

    void Close() { ScaleTo(0); }

    float scaleAnimDuration = 0.2f;
    Ref<Node> itemContent;

protected:
    void Open() { ScaleTo(1); }
    void ClearItems();
    // Each copies a template to the end of the list, and shows it.
    Node& AddItem(const Node& a_template);
    template <std::derived_from<Component> T>
    T& AddItem(const T& a_template)
    {
        return Require(AddItem(a_template.GetNode()).template Get<T>());
    }

private:
    void OnCreate() override { GetNode().SetUniformScale(0); }
    void ScaleTo(float a_scale);

    std::vector<Ref<Node>> m_items;
};

} // namespace cb

// Announces the regions that have opened, one after the other.
#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <string>

namespace cb {

class Animator;
class Button;
class Image;
class LocalizedText;

class Story_RegionUnlockedPopUp : public Component {
public:
    static void Describe(Type<Story_RegionUnlockedPopUp>& a_type);

    // The name is that of the region's minimap. It is also what is written, unless there is a key for that.
    void AddToDisplay(std::string a_regionName, std::string a_labelKey = {});
    void Display();
    void Close();
    // The closing clip calls this at its end.
    void DeactiveGO();

    Ref<Node> parent;
    Ref<LocalizedText> regionNameText;
    Ref<Image> miniMap;
    Ref<Button> bgButton;
    Ref<Animator> animator;

private:
    struct Announcement {
        std::string regionName;
        std::string labelKey;
    };

    std::deque<Announcement> m_labelRegionQueue;
};

} // namespace cb

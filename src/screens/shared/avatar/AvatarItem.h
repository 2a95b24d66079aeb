// What the tile of a portrait and the tile of a frame have in common.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace cb {

class Button;
class Image;
class Sprite;

class AvatarItem : public Component {
public:
    static void Describe(Type<AvatarItem>& a_type);

    virtual void SetBlackAndWhite(bool a_isGrey) = 0;
    void DisplayNewItemObj(bool a_isShown);
    // Opens the product that sells the item.
    void ClickGetItem();
    void PlaySoundFx(std::string_view a_name);

    // Only the profile's tiles have these four.
    Ref<Button> button;
    Ref<Node> newItemObj;
    Ref<Node> getButton;
    Ref<Node> chosenMark;

protected:
    // Both accept an image that the tile lacks.
    static void ShowLayer(Image* a_image, std::shared_ptr<const Sprite> a_sprite);
    static void GreyLayer(Image* a_image, bool a_isGrey);

    std::string m_guid; // Of the product that sells it.
};

} // namespace cb

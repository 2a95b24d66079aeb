// A product's tile on a shelf of the shop. It asks for its picture only once it has come into view.
#pragma once

#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "engine/scene/Component.h"

namespace cb {

class AnchoredRect;
class BuyButtonGroup;
class Image;
class LocalizedText;
class ShopProduct;
class Text;

class ShopProductItem : public Component {
public:
    static void Describe(Type<ShopProductItem>& a_type);

    void SetProduct(std::shared_ptr<ShopProduct> a_shopProduct);
    virtual void RefreshData();
    void RefreshTimers();
    // Loads the picture if the tile is in view.
    void RefreshCulling();
    void OnItemClicked();
    void MarkAsNotNew();
    void PlayFxSound(std::string_view a_name);

    Ref<LocalizedText> titleText;
    Ref<Image> background;
    Ref<BuyButtonGroup> buyButtonGroup;
    Ref<Node> alreadyOwnedObj;
    Ref<Node> availableInObj;
    Ref<Text> availableInText;
    Ref<Node> expirationInObj;
    Ref<Text> expirationInText;
    Ref<Node> tagObj;
    Ref<Text> tagText;
    Ref<Node> newItemObj;
    Ref<Node> promoContent;
    Ref<Text> promoText;
    Ref<AnchoredRect> topRtrsf; // Holds the title, and the countdown of a limited offer.

    std::shared_ptr<ShopProduct> shopProduct;
    bool isLoaded = false; // The picture of this product has been asked for.

protected:
    void OnStart() override;
    // Takes the previous product's picture away.
    virtual void ClearPicture() = 0;
    virtual void RequestPicture() = 0;

    // a_show is given the asset, unless the tile has gone to another product by the time it arrives.
    template <class T, class Show>
    void Request(std::string_view a_name, std::string_view a_bundle, Show a_show)
    {
        const auto deliver = [this, product = shopProduct, a_show](std::shared_ptr<T> a_asset) {
            if (a_asset && product == shopProduct)
                a_show(std::move(a_asset));
        };
        Core::Instance().assetLoader->GetAssetFromBundleAsync<T>(a_name, a_bundle, *this, deliver);
    }

private:
    void OnLazyLoad();
};

} // namespace cb

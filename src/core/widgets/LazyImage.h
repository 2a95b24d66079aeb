// Loads an image's sprite only once the image has scrolled into view.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace cb {

class Image;

class LazyImage : public Component {
public:
    static void Describe(Type<LazyImage>& a_type);

    void SetData(std::string a_assetName, std::string a_assetBundleName);

    Ref<Image> img;

private:
    void OnStart() override;
    void TryLoad();

    std::string m_assetName;
    std::string m_assetBundleName;
    uint32_t m_request = 0; // Tells the answer to the latest data from a late one to earlier data.
    bool m_isReadyToLoad = false;
    bool m_needsLoad = false;
};

} // namespace cb

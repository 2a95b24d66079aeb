// The screen that covers start-up and every change of mode, with a bar and a tip.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace cb {

struct AudioData;
class Image;
class LoadingMusic;
class LocalizedText;
class Text;

class LoadingPanel : public Component {
public:
    static void Describe(Type<LoadingPanel>& a_type);

    // Changes nothing while the screen shows. The music plays the first time only.
    void Display();
    void Hide();

    void DisplayDownloadBar(bool a_value);
    void SetDownloadText(std::string a_value);
    void SetLoadingProgress(float a_value);

    Ref<Image> loadingBar;
    Ref<LocalizedText> tooltipText;
    Ref<Text> downloadText;
    Ref<Node> downloadObject;
    Ref<LoadingMusic> loadingMusic;
    std::shared_ptr<AudioData> musicData;

    bool isLoading = false;
    bool firstLoadingIsCompleted = false;
    // Each fills half of the bar, from 0 to 1.
    float coreLoadingProgress = 0;
    float sceneLoadingProgress = 0;

private:
    void Update() override;
    void PickTip();
};

} // namespace cb

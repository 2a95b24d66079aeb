/*
 * Shows the loading screen and turns the state of the asset loader into its bar on each update.
 * Until the loader reports its download done, the bar follows the download; after that it is the
 * mean of the core and scene progress, which code such as StartUp writes into the public fields.
 * The first Display differs from later ones: it picks from the first-launch tips and starts the
 * music.
 */
#include "core/startup/LoadingPanel.h"

#include "core/Core.h"
#include "core/audio/AudioData.h"
#include "core/content/AssetLoader.h"
#include "core/localization/LocalizedText.h"
#include "core/startup/LoadingMusic.h"
#include "engine/base/Random.h"
#include "engine/scene/Type.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cb {

void LoadingPanel::Describe(Type<LoadingPanel>& a_type)
{
    a_type.Field("loadingBar", &LoadingPanel::loadingBar);
    a_type.Field("tooltipText", &LoadingPanel::tooltipText);
    a_type.Field("downloadText", &LoadingPanel::downloadText);
    a_type.Field("downloadObject", &LoadingPanel::downloadObject);
    a_type.Field("loadingMusic", &LoadingPanel::loadingMusic);
    a_type.Required("musicData", &LoadingPanel::musicData);
}

void LoadingPanel::Display()
{
    if (!std::exchange(isLoading, true)) {
        // Only the scene's half restarts: with the core's half already at 1, the bar of a later
        // load begins at 0.5.
        sceneLoadingProgress = 0;
        PickTip();
        SetActive(true);
        Update();
    }
    // Set after PickTip, which needs the old value to choose the family of tips.
    if (!std::exchange(firstLoadingIsCompleted, true))
        loadingMusic->Play(musicData);
}

void LoadingPanel::Hide()
{
    loadingMusic->PlayFadeOut();
    SetActive(false);
    isLoading = false;
    // Its pictures are large and not seen again until the next change of mode: the match or screen that follows has
    // the memory, rather than some seconds later.
    LetGoPagesOnlyUnder(GetNode());
}

void LoadingPanel::DisplayDownloadBar(bool a_value)
{
    downloadObject->SetActive(a_value);
}

void LoadingPanel::SetDownloadText(std::string a_value)
{
    downloadText->SetText(a_value);
}

void LoadingPanel::SetLoadingProgress(float a_value)
{
    loadingBar->fillAmount = a_value;
}

void LoadingPanel::Update()
{
    const AssetLoader* loader = Core::Instance().assetLoader;
    // StartUp::Prepare displays the panel before it hands over its loader.
    if (!loader)
        return;
    DisplayDownloadBar(!loader->downloadDone && loader->displayDownload);
    if (loader->downloadDone)
        return SetLoadingProgress((coreLoadingProgress + sceneLoadingProgress) / 2);

    const int total = loader->downloadTotal;
    SetDownloadText(Loc("KEY_GENERIC_DOWNLOADING_CONTENT",
                        {std::to_string(loader->downloadId), std::to_string(total), loader->downloadSpeed}));
    // A downloadId of 2, a downloadProgress of 0.5 and a total of 5 fill half of the bar. A total
    // of 0 leaves it empty instead of dividing by it.
    SetLoadingProgress(total > 0 ? (loader->downloadId + loader->downloadProgress) / total : 0);
}

void LoadingPanel::PickTip()
{
    constexpr std::string_view kVeryFirstLoad = "VeryFirstLoad";
    const std::string family = firstLoadingIsCompleted ? "KEY_TIP" : "KEY_FIRST_TIP";
    // The number of tips is itself a localized text, such as KEY_TIP_COUNT. One that is not a
    // number counts as 0 and leaves the tip blank.
    const int count = ParseInteger<int>(Loc(family + "_COUNT")).value_or(0);
    if (count <= 0)
        return tooltipText->SetText("");

    int index = Random::Integer(0, count);
    // The stored flag gives tip 0 to the very first launch; later launches keep the random index.
    if (!firstLoadingIsCompleted && Prefs().GetInt(kVeryFirstLoad, 1) == 1) {
        Prefs().SetInt(kVeryFirstLoad, 0);
        index = 0;
    }
    // Index 7 of the ordinary tips gives KEY_TIP_007.
    tooltipText->SetKey(Format("{0}_{1:000}", family, index));
}

} // namespace cb

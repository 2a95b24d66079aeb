// The road from the root scene to a running game: language, version check, content, terms, then the managers.
#pragma once

#include "core/content/EStartUpResult.h"
#include "core/popups/PopUpPanel.h"
#include "engine/scene/Task.h"

#include <memory>
#include <string_view>

namespace cb {

class AssetLoader;
class Core;

class StartUp : public Object {
public:
    explicit StartUp(Core& a_core);
    ~StartUp() override;

    // What needs no network.
    void Prepare();
    void StartVersionCheck();
    // The entry sequence. It runs once, whoever asks again.
    void Enter();

private:
    Task CheckVersion();
    void OnAssetBundlesLoaded(EStartUpResult a_reason);
    void OnContentReady();
    void ShowError(std::string_view a_messageKey);
    void OnNetErrorPopupExit(PopUpPanel::EResponse a_response);
    Task RunEntrySequence();

    Core& m_core;
    std::unique_ptr<AssetLoader> m_assetLoader;
    bool m_entered = false;
};

} // namespace cb

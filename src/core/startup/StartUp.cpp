/*
 * Takes the program from launch to running: language and loading screen, version check, asset
 * bundles, terms of use, then the managers. Prepare has to run before StartVersionCheck, because
 * the check uses the loader that Prepare creates. Results of the check and of the bundles meet in
 * OnAssetBundlesLoaded, which either goes on to the content or shows an error whose answer starts
 * the check again. The entry sequence then runs as a task over many frames and feeds the loading
 * bar.
 */
#include "core/startup/StartUp.h"

#include "core/ManagerOrder.h"
#include "core/ManagerTable.h"
#include "core/Root.h"
#include "core/audio/SoundBank.h"
#include "core/content/AssetLoader.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/LoadingPanel.h"
#include "core/startup/MaintenancePanel.h"
#include "core/startup/TermsOfUse.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"

namespace cb {
namespace {

constexpr int kOk = 200;
constexpr int kTooEarly = 425; // This version is not live yet.
constexpr int kUpgradeRequired = 426;
constexpr int kUnavailable = 503;

ELanguage ChooseLanguage()
{
    const ELanguage ofDevice = Platform::SystemLanguage() == "fr" ? ELanguage::French : ELanguage::English;
    const int stored = Prefs().GetInt(LocalizationManager::kLanguagePreference, -1);
    // A missing preference reads as -1 and, like any number but 0 and 1, gives way to the device's
    // language.
    return stored == 0 || stored == 1 ? static_cast<ELanguage>(stored) : ofDevice;
}

std::shared_ptr<HttpExchange> PostVersion(const Core& a_core)
{
    const Hosts* hosts = a_core.CurrentHosts();
    // An environment without hosts still yields an exchange, so CheckVersion needs no case of its
    // own for it.
    if (!hosts)
        return HttpExchange::Failed("this environment has no version check");
    return a_core.httpClient->Send({.method = EHttpMethod::Post,
                                    .url = hosts->api + "/version",
                                    .form = {{"version", std::to_string(a_core.config.assetBundleVersion)}}});
}

} // namespace

StartUp::StartUp(Core& a_core) : m_core(a_core) {}

// Defined here, where AssetLoader is a complete type, as destroying m_assetLoader requires.
StartUp::~StartUp() = default;

void StartUp::Prepare()
{
    // Comes before the loading screen, which looks up its tip in the loaded language.
    LocalizationManager::Instance().LoadBuiltInLanguage(ChooseLanguage());
    m_core.loadingPanel->Display();

    m_assetLoader = std::make_unique<AssetLoader>();
    m_assetLoader->OnAllBundleLoaded.Connect(*this, &StartUp::OnAssetBundlesLoaded);
    // The core gets a plain pointer; the loader belongs to this object.
    m_core.assetLoader = m_assetLoader.get();
}

void StartUp::StartVersionCheck()
{
    StartTask(*this, CheckVersion());
}

Task StartUp::CheckVersion()
{
    const std::shared_ptr<HttpExchange> exchange = PostVersion(m_core);
    while (!exchange->IsDone())
        co_await NextFrame();

    // No response counts as status 0 and ends in the last branch as NoAnswer.
    const int status = exchange->Response() ? exchange->Response()->status : 0;
    if (status == kOk) {
        co_await m_assetLoader->InitAssetLoader();
    } else if (status == kTooEarly && m_core.appEnvironment == Core::EAppEnvironment::Prod) {
        // The repeated check looks up its hosts under the new environment. It repeats once at
        // most: a second kTooEarly no longer finds Prod and falls to the last branch.
        m_core.appEnvironment = Core::EAppEnvironment::PreProd;
        co_await CheckVersion();
    } else if (status == kUnavailable) {
        // No error pop-up here, so this branch starts no new check.
        m_core.maintenancePanel->SetMaintenanceActive(true);
    } else {
        OnAssetBundlesLoaded(status == kUpgradeRequired ? EStartUpResult::UpdateRequired : EStartUpResult::NoAnswer);
    }
}

void StartUp::OnAssetBundlesLoaded(EStartUpResult a_reason)
{
    if (a_reason == EStartUpResult::Loaded)
        OnContentReady();
    else if (a_reason == EStartUpResult::UpdateRequired)
        ShowError("KEY_GENERIC_ERROR_UPDATE_APP");
    else
        ShowError("KEY_GENERIC_NETWORK_ERROR");
}

void StartUp::OnContentReady()
{
    if (m_assetLoader->IsOpen("sounds"))
        m_core.soundBank = m_assetLoader->GetAssetFromBundle<SoundBank>("SoundBank", "sounds");
    // Bundles that loaded without a usable sound bank end in the network error, and so in another
    // check.
    if (!m_core.soundBank)
        return OnAssetBundlesLoaded(EStartUpResult::BundleFailed);
    m_core.soundBank->Cache();

    // A new cguVersion no longer equals the stored one, so the terms are shown again.
    if (Prefs().GetInt(TermsOfUse::kAgreedVersionPreference, -1) == m_core.config.cguVersion)
        Enter();
    else
        m_core.root->termOfUse->Display(true, false, false);
}

void StartUp::ShowError(std::string_view a_messageKey)
{
    // Set for each error, since a handler is called only once. The empty cancel key leaves a
    // single button, and whatever the response, the check runs again.
    m_core.popupPanel->OnPopupResponse = {*this, &StartUp::OnNetErrorPopupExit};
    m_core.popupPanel->DisplayPopup("KEY_GENERIC_NETWORK_ERROR", a_messageKey, {}, 700, 300,
                                    PopUpPanel::EIcon::NetError, "KEY_GENERIC_OK", "");
}

void StartUp::OnNetErrorPopupExit(PopUpPanel::EResponse)
{
    StartVersionCheck();
}

void StartUp::Enter()
{
    // A second call is ignored, so the managers are not created twice.
    if (!std::exchange(m_entered, true))
        StartTask(*this, RunEntrySequence());
}

Task StartUp::RunEntrySequence()
{
    using namespace ManagerOrder;
    constexpr int kStepCount = kCreationCount + static_cast<int>(kStart.size());

    ManagerTable& managers = m_core.Managers();
    // One step per frame lets the loading screen redraw. If there were 30 managers and 10 start
    // steps, steps 0 to 29 would create and steps 30 to 39 would run kStart[0] to kStart[9], so no
    // hook runs before the last creation.
    for (int step = 0; step < kStepCount; ++step) {
        if (step < kCreationCount) {
            managers.Create(static_cast<EManager>(step), m_core);
        } else {
            const StartStep& start = kStart[step - kCreationCount];
            // A manager that is not in the table is passed over, but its step still counts for the
            // bar.
            if (ManagerHooks* hooks = managers.Find(start.manager))
                (hooks->*start.hook)();
        }
        // Step + 1 makes the last step give exactly 1.
        m_core.loadingPanel->coreLoadingProgress = static_cast<float>(step + 1) / kStepCount;
        co_await NextFrame();
        // The state may change during the wait; leaving here keeps Quitting from being overwritten
        // with Running below.
        if (m_core.appState == Core::EAppState::Quitting)
            co_return;
    }
    m_core.appState = Core::EAppState::Running;
}

} // namespace cb

/*
 * Starts the core from the root scene and then drives it. OnCreate keeps the node across scenes
 * and connects the interface sounds; OnStart sets up the screen and the pointers before it
 * initialises the core; Update and FixedUpdate then pass on the engine's ticks. The two identity
 * actions meet in ReportIdentity, which gives the account manager a token or nothing.
 */
#include "core/Root.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/ManagerViews.h"
#include "core/audio/AudioManager.h"
#include "core/popups/PopUpPanel.h"
#include "core/startup/LoadingPanel.h"
#include "core/startup/MaintenancePanel.h"
#include "core/startup/TermsOfUse.h"
#include "core/utility/DeviceUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"
#include "engine/storage/Storage.h"
#include "engine/ui/UiSystem.h"

namespace cb {
namespace {

// The density for which the drag threshold is given.
constexpr float kReferenceDpi = 160;

void ReportIdentity(const std::optional<std::string>& a_token)
{
    // Without an account manager the result is dropped.
    if (auto* account = Core::Instance().Find<IdentityReceiver>(EManager::Account))
        account->OnIdTokenResult(a_token);
}

} // namespace

void Root::Describe(Type<Root>& a_type)
{
    a_type.Field("panelsTrsf", &Root::panelsTrsf);
    a_type.Field("loadingPanel", &Root::loadingPanel);
    a_type.Field("popupPanel", &Root::popupPanel);
    a_type.Field("maintenancePanel", &Root::maintenancePanel);
    a_type.Field("termOfUse", &Root::termOfUse);
    a_type.Field("camera_Time", &Root::camera_Time);
    a_type.Action("iOS_OnIdentitySuccess", &Root::iOS_OnIdentitySuccess);
    a_type.Action("iOS_OnIdentityError", &Root::iOS_OnIdentityError);
}

void Root::OnCreate()
{
    Stage::Current().KeepAcrossScenes(GetNode());
    UiSystem& ui = UiSystem::Current();
    ui.Pointers().exceptionBoundary = "CoreInputModule";
    ui.soundRequested.Connect(*this, PlayUiSound);
}

void Root::OnStart()
{
    Core& core = Core::Instance();
    Prefs().SetInt("lastAssetBundleVersion", static_cast<int>(core.config.assetBundleVersion));
    Platform::KeepScreenAwake(true);
    // On a denser screen a press must go further to become a drag.
    PointerRouter& pointers = UiSystem::Current().Pointers();
    // A threshold of 10 becomes 20 at 320 dpi. At 80 dpi this gives 5, and the maximum below keeps
    // the 10, so a low or zero density never lowers the threshold.
    const float raised = Screen::Dpi() * static_cast<float>(pointers.dragThreshold) / kReferenceDpi;
    pointers.dragThreshold = std::max(pointers.dragThreshold, static_cast<int>(raised));
    // Whoever attached this root beforehand provides the content too.
    if (!core.root)
        core.Init(*this);
}

void Root::Update()
{
    // Comes before Manage, so that a manager reading the cache in this frame finds it refreshed.
    DeviceUtils::UpdateCache();
    Guarded("Core.Instance.Manage", [] { Core::Instance().Manage(); });
}

void Root::FixedUpdate()
{
    Guarded("Core.Instance.FixedManage", [] { Core::Instance().FixedManage(); });
}

void Root::iOS_OnIdentitySuccess(const std::string& a_identity)
{
    ReportIdentity(a_identity);
}

void Root::iOS_OnIdentityError(const std::string& a_error)
{
    Logger::LogError("Identity error: " + a_error);
    // The account manager learns only that there is no token; the error text goes no further than
    // the log.
    ReportIdentity(std::nullopt);
}

} // namespace cb

/*
 * Keeps the single Core and passes each phase of the application's life on to the managers. Attach
 * takes the root's panels and prepares start-up, and StartUp then carries the entry sequence.
 * After that, the frame, fixed-step, pause and exit calls all go through Dispatch, each with its
 * own order from ManagerOrder. The appState field decides which of these calls get through.
 */
#include "core/Core.h"

#include "core/Logger.h"
#include "core/ManagerOrder.h"
#include "core/ManagerTable.h"
#include "core/Root.h"
#include "core/startup/MaintenancePanel.h"
#include "core/startup/StartUp.h"
#include "core/utility/DeviceUtils.h"

namespace cb {
namespace {

std::unique_ptr<Core> g_instance;

} // namespace

Core::Core() : m_managers(std::make_unique<ManagerTable>()), m_startUp(std::make_unique<StartUp>(*this)) {}

Core::~Core() = default;

Core& Core::Instance()
{
    if (!g_instance)
        g_instance.reset(new Core);
    return *g_instance;
}

void Core::Discard()
{
    // The managers go while g_instance is still set, so a destructor that calls Instance gets this
    // core and does not create a new one.
    if (g_instance)
        g_instance->m_managers->DestroyAll();
    g_instance.reset();
}

void Core::Attach(Root& a_root)
{
    DeviceUtils::UpdateCache();
    appState = EAppState::Starting;
    appEnvironment = EAppEnvironment::Prod;
    root = &a_root;
    loadingPanel = a_root.loadingPanel;
    popupPanel = a_root.popupPanel;
    maintenancePanel = a_root.maintenancePanel;
    // Created here, ahead of the entry sequence that Enter runs, so that it exists before start-up
    // prepares.
    m_managers->Create(EManager::AssetRepository, *this);
    m_startUp->Prepare();
}

void Core::Init(Root& a_root)
{
    Attach(a_root);
    m_startUp->StartVersionCheck();
}

void Core::Enter()
{
    m_startUp->Enter();
}

// Calls one hook on the listed managers, in the order of the list. A manager that is not there yet
// is skipped, so the orders may name managers that start-up has not reached.
template <class... Arguments>
void Core::Dispatch(std::span<const EManager> a_order, void (ManagerHooks::*a_hook)(Arguments...),
                    Arguments... a_arguments)
{
    for (const EManager manager : a_order) {
        if (ManagerHooks* hooks = FindHooks(manager))
            (hooks->*a_hook)(a_arguments...);
    }
}

void Core::Manage()
{
    if (appState == EAppState::Running)
        Dispatch(ManagerOrder::kFrame, &ManagerHooks::Manage);
}

void Core::FixedManage()
{
    if (appState != EAppState::Running)
        return;
    Dispatch(ManagerOrder::kFixedStep, &ManagerHooks::FixedManage);
    maintenancePanel->CheckMaintenanceState();
}

void Core::ApplicationPause(bool a_pause)
{
    // A pause during start-up or after Exit is ignored. Otherwise a resume would set Running and
    // let Manage drive managers too early or too late.
    if (appState == EAppState::Starting || appState == EAppState::Quitting)
        return;

    Logger::Log("Core ApplicationPause request");
    appState = a_pause ? EAppState::Paused : EAppState::Running;
    if (a_pause) {
        OnApplicationPauseAction.Emit(true);
        Dispatch(ManagerOrder::kPause, &ManagerHooks::ApplicationPause, true);
    } else {
        Dispatch(ManagerOrder::kResume, &ManagerHooks::ApplicationPause, false);
        OnApplicationPauseAction.Emit(false);
    }
    // Notifications comes last both ways: after the signal and the managers on a pause, and after
    // the managers and the signal on a resume.
    Dispatch(std::array{EManager::Notifications}, &ManagerHooks::ApplicationPause, a_pause);
    Logger::Log("Core ApplicationPause done");
}

void Core::Exit()
{
    // The state changes before the hooks run, so a second Exit, even one made from a hook, does
    // nothing.
    if (std::exchange(appState, EAppState::Quitting) != EAppState::Quitting)
        Dispatch(ManagerOrder::kExit, &ManagerHooks::Exit);
}

const Hosts* Core::CurrentHosts() const
{
    if (appEnvironment == EAppEnvironment::Dev)
        return nullptr;
    return appEnvironment == EAppEnvironment::Prod ? &config.prod : &config.preprod;
}

ManagerHooks* Core::FindHooks(EManager a_manager) const
{
    return m_managers->Find(a_manager);
}

} // namespace cb

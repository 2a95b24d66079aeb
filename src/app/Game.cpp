/*
 * Builds the whole client in one constructor and takes it down in the destructor. Construction
 * registers the types, loads the splash template, fills the shared Core and loads the first scene
 * last. The Core is process-wide and not a member, so the destructor has to discard it by hand
 * while the storage and the application still exist.
 */
#include "app/Game.h"

#include "app/Managers.h"
#include "app/Types.h"
#include "core/Core.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Format.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/NodeTemplate.h"
#include "online/sandbox/SandboxPresenter.h"

namespace cb {
namespace {

void RecordException(const LogEntry& a_entry)
{
    if (a_entry.level == ELogLevel::Exception)
        Storage::Current().crashLog.Record(Format("{0}: {1}", a_entry.tag, a_entry.message));
}

} // namespace

Game::Game(const Clock& a_clock, Config a_config, StorageFolders a_folders, WindowSettings a_window, EDisplay a_display)
    : m_storage(std::move(a_folders)), m_crashReporter(RecordException),
      m_application(a_clock, std::move(a_window), a_display)
{
    // Content names its components by registered type, so this comes before the first load.
    RegisterAllTypes(Assets().Types());
    const auto splash = Assets().OpenBuiltin().Load<NodeTemplate>("Splash");

    Core& core = Core::Instance();
    core.config = std::move(a_config);
    core.httpClient = std::make_shared<HttpClient>(core.config.caFile);
    core.deviceServices = MakeDeviceServices(core.config.deviceServices);
    AddManagers(core.Managers());

    m_application.OnPauseChanged.Connect(core, [&core](bool a_pause) {
        Guarded("Core.Instance.ApplicationPause", [&] { core.ApplicationPause(a_pause); });
    });
    m_application.GetStage().LoadScene(Require(splash.get()));
}

Game::~Game()
{
    // Exit comes first, while the nodes and the managers both still exist.
    Guarded("Core.Instance.Exit", [] { Core::Instance().Exit(); });
    // The nodes go first, since their hooks use the managers.
    m_application.GetStage().Clear();
    Core::Discard();
}

} // namespace cb

// Starts a game that has just been made on the packed content, with no version check and no download.
#pragma once

#include "core/Core.h"
#include "core/Root.h"
#include "core/audio/SoundBank.h"
#include "core/modes/ModeManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/ContentFolder.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"

namespace cb::harness {

// The caller then steps the game until HasStarted.
inline void BeginOfflineStart()
{
    const std::filesystem::path folder = PackedContentFolder() / kBundlesFolder;
    const BundleManifest manifest = BundleManifest::Parse(ReadFile(folder / kManifestFile)).value();
    for (const BundleManifest::Entry& bundle : manifest.bundles)
        Require(Assets().Open(bundle.name, ReadFile(folder / bundle.name)));

    Core& core = Core::Instance();
    core.Attach(Require(Stage::Current().LoadScene(*Assets().Load<NodeTemplate>("Root")).Get<Root>()));
    core.soundBank = Assets().Load<SoundBank>("SoundBank");
    core.soundBank->Cache();
    core.Enter();
}

inline bool HasStarted()
{
    const Core& core = Core::Instance();
    return core.appState == Core::EAppState::Running && !core.modeManager->IsChanging();
}

} // namespace cb::harness

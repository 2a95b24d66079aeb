/*
 * Registers entity templates by name and supplies mesh animator controllers on demand. Enter loads
 * the template bundle, and its callback starts RegisterTemplates, which works over several frames
 * and sets entitiesLoaded at the end; until then a lookup by name can miss. Controllers are cached
 * by path, and clients that ask while one is loading wait on the same request.
 */
#include "core/content/AssetRepository.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/content/AssetLoader.h"
#include "engine/base/Format.h"

namespace cb {

void AssetRepository::Enter()
{
    entitiesLoaded = false;
    // The callback only starts a second task, because the registration needs to pause between
    // frames.
    const auto onLoaded = [this](AssetList a_assets) { StartTask(RegisterTemplates(std::move(a_assets))); };
    StartTask(Core::Instance().assetLoader->GetAllAssetFromBundleAsync("templates/entities", {*this, onLoaded}));
}

Task AssetRepository::RegisterTemplates(AssetList a_assets)
{
    constexpr int kTemplatesPerFrame = 12;
    int walked = 0;
    for (const std::shared_ptr<Asset>& asset : a_assets) {
        const auto source = std::dynamic_pointer_cast<NodeTemplate>(asset);
        if (!source)
            continue;
        // Emplace keeps the first template registered under a name; later ones with that name are
        // ignored.
        if (source->Root().Get<Spawnable>())
            m_entityTemplateRepo.emplace(source->Name(), source);
        // Counts the node templates examined, registered or not, and pauses after each twelfth: 30
        // of them give two pauses.
        if (++walked % kTemplatesPerFrame == 0)
            co_await NextFrame();
    }
    entitiesLoaded = true;
    Logger::Log("Entities loaded successfully");
}

std::string AssetRepository::GetEntityName(uint16_t a_visualId) const
{
    // The visual id is an index into the list of names, so the valid ids run from 0 to size - 1.
    if (a_visualId < m_visualIdRepo.size())
        return m_visualIdRepo[a_visualId];
    Logger::LogError(Format("No entity found with ID #{0}", a_visualId), "AssetRepository");
    return {};
}

const Node* AssetRepository::FindTemplateRoot(std::string_view a_name) const
{
    if (const auto found = m_entityTemplateRepo.find(a_name); found != m_entityTemplateRepo.end())
        return &found->second->Root();
    Logger::LogError(Format("No entity \"{0}\" found", a_name), "AssetRepository");
    return nullptr;
}

bool AssetRepository::ContainEntity(uint16_t a_visualId) const
{
    // Both steps can fail, as a listed name need not have a template. Unlike the lookups above,
    // this logs nothing.
    return a_visualId < m_visualIdRepo.size() && m_entityTemplateRepo.contains(m_visualIdRepo[a_visualId]);
}

void AssetRepository::GetMeshAnimatorController(std::string_view a_path, MeshAnimatorClient* a_from)
{
    if (const auto cached = m_meshAnimatorControllerRepo.find(a_path); cached != m_meshAnimatorControllerRepo.end()) {
        // A cached controller reaches the client before this method returns; otherwise the client
        // hears later, so callers must cope with both.
        if (a_from)
            a_from->OnMeshAnimatorControllerLoaded(cached->second);
        return;
    }

    const std::string path(a_path);
    // For a path already being waited for, this finds the existing list, and the client joins it
    // without a second load.
    const auto [request, isNew] = m_meshAnimatorControllerRequest.try_emplace(path);
    request->second.emplace_back(a_from);
    if (isNew) {
        Core::Instance().assetLoader->GetAssetFromBundleAsync<Asset>(
            path, "meshanimators", *this,
            [this, path](const std::shared_ptr<Asset>& a_asset) { OnMeshAnimatorControllerLoaded(path, a_asset); });
    }
}

void AssetRepository::OnMeshAnimatorControllerLoaded(const std::string& a_path,
                                                     const std::shared_ptr<Asset>& a_controller)
{
    if (!a_controller)
        return Logger::LogError(Format("The controller \"{0}\" could not be loaded", a_path), "AssetRepository");

    // Cached before the clients are told, so one that asks again from its callback is served at
    // once.
    m_meshAnimatorControllerRepo[a_path] = a_controller;
    // Extract takes the list out of the map first, so calls made by the clients cannot change it
    // during the loop.
    if (const auto request = m_meshAnimatorControllerRequest.extract(a_path)) {
        for (const Ref<MeshAnimatorClient>& animator : request.mapped()) {
            // An entry is also empty when the request came without a client.
            if (animator)
                animator->OnMeshAnimatorControllerLoaded(a_controller);
        }
    }
}

} // namespace cb

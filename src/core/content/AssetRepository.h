// The entity templates of a match, the server's visual ids for them, and the animation controllers in use.
#pragma once

#include "core/Manager.h"
#include "engine/scene/NodeTemplate.h"

#include <map>
#include <vector>

namespace cb {

class Entity;

// Entity derives from this. A template of the entities' bundle is registered only when its root carries one.
class Spawnable {
public:
    virtual ~Spawnable() = default;
};

// Implemented by the component that plays a MeshAnimatorController.
class MeshAnimatorClient {
public:
    virtual ~MeshAnimatorClient() = default;

    virtual void OnMeshAnimatorControllerLoaded(const std::shared_ptr<Asset>& a_controller) = 0;
};

class AssetRepository : public Component, public ManagerHooks {
public:
    // Registers the templates over several frames, then sets entitiesLoaded.
    void Enter() override;

    // The visual id of a name is its place in this table, which each match description fills anew.
    void ClearVisualIDs() { m_visualIdRepo.clear(); }
    void AddVisualID(std::string a_name) { m_visualIdRepo.push_back(std::move(a_name)); }
    const std::vector<std::string>& GetVisualIdCollection() const { return m_visualIdRepo; }

    // These two log an error when they find nothing.
    std::string GetEntityName(uint16_t a_visualId) const;
    template <class T = Entity>
    const T* GetEntityTemplate(std::string_view a_name) const
    {
        const Node* root = FindTemplateRoot(a_name);
        return root ? root->Get<T>() : nullptr;
    }

    bool ContainEntity(uint16_t a_visualId) const;

    // Answers at once when the controller is cached, else when it has loaded. Without a_from it only loads.
    void GetMeshAnimatorController(std::string_view a_path, MeshAnimatorClient* a_from);
    // Caches the controller and hands it to those who wait for it.
    void OnMeshAnimatorControllerLoaded(const std::string& a_path, const std::shared_ptr<Asset>& a_controller);
    void ClearMeshAnimatorControllerRepo() { m_meshAnimatorControllerRepo.clear(); }

    bool entitiesLoaded = false;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Task RegisterTemplates(std::vector<std::shared_ptr<Asset>> a_assets);
    const Node* FindTemplateRoot(std::string_view a_name) const;

    std::vector<std::string> m_visualIdRepo;
    ByName<std::shared_ptr<NodeTemplate>> m_entityTemplateRepo;
    ByName<std::shared_ptr<Asset>> m_meshAnimatorControllerRepo;
    ByName<std::vector<Ref<MeshAnimatorClient>>> m_meshAnimatorControllerRequest;
};

} // namespace cb

// The player's boosters, and the lives that come back with time.
#pragma once

#include "core/Manager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Task.h"
#include "playerdata/records/CardRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cb {

class InventoryManager : public Manager {
public:
    class Item {
    public:
        explicit Item(std::string a_id);

        void SetStaticData(const BoosterData& a_data);
        // Running out also switches the booster off.
        void SetQuantity(int32_t a_quantity);
        // The choice is kept between runs.
        void SetActivated(bool a_activated);

        std::string id;
        BoosterData staticData;
        int32_t quantity = 0;
        std::shared_ptr<const Sprite> icon;
        bool isActivated = false;
    };

    // Starts the timer that gives lives back.
    void Init() override;

    // Null when the id is taken.
    std::shared_ptr<Item> CreateItem(const std::string& a_id);
    // Null for an unknown id.
    std::shared_ptr<Item> GetItem(const std::string& a_id) const;
    const std::vector<std::shared_ptr<Item>>& GetAllItem() const { return m_items; }

    int32_t MaxLife() const { return m_maxLife; }
    void SetLifeRegenSpeed(double a_seconds) { lifeRegenSpeed = a_seconds; }
    void SetMaxLife(int32_t a_max);
    // A negative count is owed: it puts the next life off. The instant is in real time.
    void SetLife(int32_t a_life, double a_nextLifeAt);
    // Gives back one life at most.
    void RefreshLifeCache();
    std::string GetNextLifeTimerStr() const;

    int32_t life = 0;
    double lifeRegenSpeed = 0; // seconds a life

private:
    Task RunLifeTimer();

    std::vector<std::shared_ptr<Item>> m_items;
    int32_t m_maxLife = 5;
    double m_nextLifeAt = 1800;
};

} // namespace cb

// Which lesson to play where the player stands in the story, and which buttons to show once the story has come far
// enough.
#pragma once

#include "engine/scene/Asset.h"
#include "playerdata/story/StoryStep.h"
#include "story/tutorial/TutoPhase.h"

#include <memory>
#include <string>
#include <vector>

namespace cb {

class TutoListenerData : public Asset {
public:
    enum class EResourcesType { thune, mojo, life };

    struct Condition {
        static void Describe(Type<Condition>& a_type);
        virtual ~Condition() = default;

        std::string name;
        std::shared_ptr<TutoPhase> phase;
    };

    // The only kind that is evaluated: a step of the story in a status, and a stored progress.
    struct StepCondition : Condition {
        static void Describe(Type<StepCondition>& a_type);

        std::string guid;
        StoryStep::EStatus status = StoryStep::EStatus::unlocked;
        ProgressPreferenceSettings progressPreference;
    };

    // The kinds below are kept as data; nothing evaluates them.
    struct PlayerLvlCondition : Condition {
        static void Describe(Type<PlayerLvlCondition>& a_type);

        int value = 0;
        ProgressPreferenceSettings progressPreference;
    };

    struct ResourcesCountCondition : Condition {
        static void Describe(Type<ResourcesCountCondition>& a_type);

        EResourcesType type = EResourcesType::thune;
        int cooldown = 0;
    };

    struct ShopCondition : Condition {
        static void Describe(Type<ShopCondition>& a_type);

        EResourcesType type = EResourcesType::thune;
        int value = 0;
    };

    struct Content {
        static void Describe(Type<Content>& a_type);

        std::string type;
        std::string data;
    };

    struct BuyItemCondition : Condition {
        static void Describe(Type<BuyItemCondition>& a_type);

        Content content;
    };

    struct StarCondition : Condition {
        static void Describe(Type<StarCondition>& a_type);

        int value = 0;
        ProgressPreferenceSettings progressPreference;
    };

    struct CalendarCondition : Condition {
        static void Describe(Type<CalendarCondition>& a_type);

        int value = 0;
        std::string progressPreferenceName;
    };

    struct ButtonCondition {
        static void Describe(Type<ButtonCondition>& a_type);

        std::string panelName;
        std::vector<std::string> paths; // Of buttons below the panel.
        std::string regionGuid;
        std::string stepGuid; // The buttons show from this step on.
    };

    static void Describe(Type<TutoListenerData>& a_type);
    void OnLoaded() override;

    std::vector<StepCondition> stepConditions;
    std::vector<ButtonCondition> buttonConditions;
};

} // namespace cb

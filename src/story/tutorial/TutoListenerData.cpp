/*
 * Describes the fields of the lesson and button conditions by name, and checks the step conditions
 * once the asset is loaded. Kinds derived from Condition describe their base first and then add
 * their own fields. OnLoaded rejects an asset whose lesson would leave its stored progress
 * unchanged.
 */
#include "story/tutorial/TutoListenerData.h"

#include "engine/scene/Type.h"

namespace cb {

void TutoListenerData::Condition::Describe(Type<Condition>& a_type)
{
    a_type.Field("name", &Condition::name);
    a_type.Field("phase", &Condition::phase);
}

void TutoListenerData::StepCondition::Describe(Type<StepCondition>& a_type)
{
    // Brings in name and phase, so only the fields that this kind adds are listed after it.
    a_type.Base<Condition>();
    a_type.Field("guid", &StepCondition::guid);
    a_type.Field("status", &StepCondition::status);
    a_type.Field("progressPreference", &StepCondition::progressPreference);
}

void TutoListenerData::PlayerLvlCondition::Describe(Type<PlayerLvlCondition>& a_type)
{
    a_type.Base<Condition>();
    a_type.Field("value", &PlayerLvlCondition::value);
    a_type.Field("progressPreference", &PlayerLvlCondition::progressPreference);
}

void TutoListenerData::ResourcesCountCondition::Describe(Type<ResourcesCountCondition>& a_type)
{
    a_type.Base<Condition>();
    a_type.Field("type", &ResourcesCountCondition::type);
    a_type.Field("cooldown", &ResourcesCountCondition::cooldown);
}

void TutoListenerData::ShopCondition::Describe(Type<ShopCondition>& a_type)
{
    a_type.Base<Condition>();
    a_type.Field("type", &ShopCondition::type);
    a_type.Field("value", &ShopCondition::value);
}

void TutoListenerData::Content::Describe(Type<Content>& a_type)
{
    a_type.Field("type", &Content::type);
    a_type.Field("data", &Content::data);
}

void TutoListenerData::BuyItemCondition::Describe(Type<BuyItemCondition>& a_type)
{
    a_type.Base<Condition>();
    a_type.Field("content", &BuyItemCondition::content);
}

void TutoListenerData::StarCondition::Describe(Type<StarCondition>& a_type)
{
    a_type.Base<Condition>();
    a_type.Field("value", &StarCondition::value);
    a_type.Field("progressPreference", &StarCondition::progressPreference);
}

void TutoListenerData::CalendarCondition::Describe(Type<CalendarCondition>& a_type)
{
    a_type.Base<Condition>();
    a_type.Field("value", &CalendarCondition::value);
    // Only the name of a stored progress is kept here, without the states that the other kinds
    // hold in their settings.
    a_type.Field("progressPreferenceName", &CalendarCondition::progressPreferenceName);
}

// Not derived from Condition: it has no name or phase, as it shows buttons and plays no lesson.
void TutoListenerData::ButtonCondition::Describe(Type<ButtonCondition>& a_type)
{
    a_type.Field("panelName", &ButtonCondition::panelName);
    a_type.Field("paths", &ButtonCondition::paths);
    a_type.Field("regionGuid", &ButtonCondition::regionGuid);
    a_type.Field("stepGuid", &ButtonCondition::stepGuid);
}

// Only these two lists belong to the asset; the other condition kinds have no list here.
void TutoListenerData::Describe(Type<TutoListenerData>& a_type)
{
    a_type.Field("stepConditions", &TutoListenerData::stepConditions);
    a_type.Field("buttonConditions", &TutoListenerData::buttonConditions);
}

// A lesson is offered while its stored progress equals currentState, so a newState with the same
// value would keep the condition true. A named progress going from 0 to 0 throws, while 0 to 1
// passes. Conditions with no progress name are not checked, and the first bad one ends the load
// with its lesson's name in the error.
void TutoListenerData::OnLoaded()
{
    for (const StepCondition& condition : stepConditions) {
        // Skip would otherwise offer the same lesson again.
        if (!condition.progressPreference.name.empty() &&
            condition.progressPreference.newState == condition.progressPreference.currentState)
            throw DataError("the lesson '" + condition.name + "' would not record that it was played");
    }
}

} // namespace cb

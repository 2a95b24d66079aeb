// The described types of the chest slots, the calendar, the ticket timeline and the experience road.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterRewardTrackTypes(TypeRegistry& a_types);

} // namespace cb

// The described types of the reveal, the notices, the currency bar and the pictures of rewards.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterRewardTypes(TypeRegistry& a_types);

} // namespace cb

// Lists the components of the group, clan, chat and player screens for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterSocialTypes(TypeRegistry& a_types);

} // namespace cb

// Lists the components of the match information block for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterMatchInfoTypes(TypeRegistry& a_types);

} // namespace cb

// The dialogue view and the lines it shows.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterDialogueTypes(TypeRegistry& a_types);

} // namespace cb

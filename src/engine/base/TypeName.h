// The name of a class as it is written in the source.
#pragma once

#include <string>
#include <typeinfo>

namespace cb {

// Without the project's namespaces: "Ref<Button>", "TutoRef::Button".
std::string ReadableName(const std::type_info& a_type);

} // namespace cb

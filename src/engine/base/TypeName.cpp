/*
 * Demangles the name through the C++ ABI and cuts out the namespace prefixes wherever they stand,
 * inside template arguments too. When demangling fails, the raw name is used.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace cb {

std::string ReadableName(const std::type_info& a_type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(a_type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : a_type.name();
    for (const std::string_view prefix : {"cb::", "(anonymous namespace)::"}) {
        // The search goes on from the same place, as the erasure may have moved another prefix
        // there.
        for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at))
            name.erase(at, prefix.size());
    }
    return name;
}

} // namespace cb

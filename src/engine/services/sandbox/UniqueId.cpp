/*
 * Makes an id of sixteen hex digits from two random-device numbers.
 */
#include "engine/services/sandbox/UniqueId.h"

#include <fmt/format.h>
#include <random>

namespace cb {

std::string MakeUniqueId()
{
    std::random_device source;
    return fmt::format("{:08x}{:08x}", source(), source());
}

} // namespace cb

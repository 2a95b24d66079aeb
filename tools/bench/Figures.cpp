/*
 * Gathers the figures that Figure objects register as they are constructed, and prints them in
 * order of name.
 */
#include "tools/bench/Figures.h"

#include <fmt/format.h>

#include <stdexcept>

namespace cb::bench {
namespace {

auto& Figures()
{
    // A local static exists by its first use, whichever file's Figure objects are constructed
    // first.
    static std::map<std::string, std::function<double(const Measurements&)>> figures;
    return figures;
}

} // namespace

Figure::Figure(std::string a_name, std::function<double(const Measurements&)> a_compute)
{
    // emplace keeps the first of two figures with the same name.
    Figures().emplace(std::move(a_name), std::move(a_compute));
}

void PrintFigures(const Measurements& a_measurements)
{
    for (const auto& [name, compute] : Figures()) {
        try {
            fmt::print("{} {:.4g}\n", name, compute(a_measurements));
        } catch (const std::out_of_range&) {
            continue;
        }
    }
}

} // namespace cb::bench

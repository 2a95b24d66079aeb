#include "engine/base/Object.h"

#include "engine/base/TypeName.h"

#include <deque>
#include <vector>

namespace cb {
namespace {

struct Counters {
    std::deque<uint64_t> all; // A deque never moves its elements.
    std::vector<uint64_t*> unused;
};

// Never destroyed, as references in static objects may be read until the very end.
Counters& TheCounters()
{
    static Counters& counters = *new Counters;
    return counters;
}

} // namespace

Object::Object()
{
    Counters& counters = TheCounters();
    if (counters.unused.empty()) {
        m_counter = &counters.all.emplace_back(0);
    } else {
        m_counter = counters.unused.back();
        counters.unused.pop_back();
    }
}

Object::~Object()
{
    RetireReferences();
    TheCounters().unused.push_back(m_counter);
}

void ThrowEmptyReference(const std::type_info& a_type)
{
    throw EmptyReference("Use of an empty " + ReadableName(a_type));
}

} // namespace cb

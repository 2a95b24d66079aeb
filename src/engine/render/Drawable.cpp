/*
 * Keeps the running drawables in one unordered array, each knowing its own index there, so that
 * joining and leaving take constant time.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Type.h"

namespace cb {

static_assert(sizeof(Drawable) == 64, "Sorting reads a drawable's first cache line only");

namespace {

std::vector<Drawable*> enabled;
uint64_t lastSerial = 0;

} // namespace

void Drawable::Describe(Type<Drawable>& a_type)
{
    a_type.Field("sortingLayer", &Drawable::sortingLayer);
    a_type.Field("sortingOrder", &Drawable::sortingOrder);
    a_type.Field("sortsByHeight", &Drawable::sortsByHeight);
    a_type.Field("mask", &Drawable::mask);
}

std::span<Drawable* const> Drawable::Enabled()
{
    return enabled;
}

Drawable::Drawable() : m_serial(++lastSerial) {}

Drawable::~Drawable()
{
    // Without this, one destroyed while enabled would leave a dangling pointer in the list.
    Unlist();
}

void Drawable::OnEnable()
{
    if (m_listIndex != kUnlisted)
        return;
    m_listIndex = enabled.size();
    enabled.push_back(this);
}

void Drawable::OnDisable()
{
    Unlist();
}

void Drawable::Unlist()
{
    if (m_listIndex == kUnlisted)
        return;
    // The last entry fills the gap: of five, removing index 1 moves index 4 there. When this is
    // the last, both writes change nothing.
    enabled.back()->m_listIndex = m_listIndex;
    enabled[m_listIndex] = enabled.back();
    enabled.pop_back();
    m_listIndex = kUnlisted;
}

} // namespace cb

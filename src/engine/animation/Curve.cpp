/*
 * Keeps keys sorted by time and blends between the two around a given time. Both ways of reading
 * content end in AddKey, which holds that order; evaluation depends on it for its binary search.
 */
#include "engine/animation/Curve.h"

#include "engine/scene/FieldValues.h"

#include <charconv>

namespace cb {
namespace {

EEase ReadEase(std::string_view a_name, const Value& a_where)
{
    Value name(a_name);
    name.SetLocation(a_where.Location());
    return static_cast<EEase>(ReadEnumerator(name, EnumTableOf<EEase>()));
}

} // namespace

Curve Curve::Between(Vec2 a_from, Vec2 a_to, EEase a_ease)
{
    Curve curve;
    curve.AddKey({a_from.x, Vec4(a_from.y)});
    curve.AddKey({a_to.x, Vec4(a_to.y), a_ease});
    return curve;
}

Curve::Key Curve::ParseKey(std::string_view a_text, const Value& a_where)
{
    Key key;
    const char* end = a_text.data() + a_text.size();
    const auto [rest, error] = std::from_chars(a_text.data(), end, key.time);
    // from_chars also accepts "inf" and "nan", which could not be sorted or blended.
    if (error != std::errc() || !std::isfinite(key.time))
        a_where.Fail("\"" + std::string(a_text) + "\" is not a time");
    // In "0.3 OutBack" the number ends at the space, so the name starts one character later.
    if (rest != end)
        key.ease = ReadEase({rest + 1, end}, a_where);
    return key;
}

void Curve::AddKey(const Key& a_key)
{
    // A key goes after those with an equal time, so two keys at one time make a jump, and the
    // later added value holds from there.
    m_keys.insert(std::ranges::upper_bound(m_keys, a_key.time, {}, &Key::time), a_key);
}

Vec4 Curve::EvaluateChannels(float a_time) const
{
    if (m_keys.empty())
        return Vec4(0);
    // The next key is strictly later than a_time and the previous one is not, so the span divided
    // by is never 0.
    const auto next = std::ranges::upper_bound(m_keys, a_time, {}, &Key::time);
    if (next == m_keys.begin())
        return next->value;
    const Key& previous = *(next - 1);
    if (next == m_keys.end())
        return previous.value;
    return Lerp(previous.value, next->value, Eased(next->ease, InverseLerp(previous.time, next->time, a_time)));
}

void Curve::Read(const Value& a_source, ReadContext&)
{
    if (a_source.IsString()) {
        *this = Between({0, 0}, {1, 1}, ReadEase(a_source.AsString(), a_source));
        return;
    }
    m_keys.clear();
    for (const auto& [time, value] : a_source.AsObject()) {
        Key key = ParseKey(time, value);
        key.value = Vec4(value.AsFloat());
        AddKey(key);
    }
}

} // namespace cb

// Numbers that vary along an axis, through keys. Content writes { 0: 0, 0.3 OutBack: 1.2, 1: 1 }: each key is a time,
// with the ease that leads to it (Linear by default). The name of an ease alone is that ease from (0, 0) to (1, 1).
#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"

#include <string_view>
#include <vector>

namespace cb {

class Value;
struct ReadContext;

class Curve {
public:
    struct Key {
        float time = 0;
        Vec4 value{0};
        EEase ease = EEase::Linear;
    };

    static Curve Between(Vec2 a_from, Vec2 a_to, EEase a_ease);
    static Curve EaseInOut(Vec2 a_from, Vec2 a_to) { return Between(a_from, a_to, EEase::Smooth); }

    // The time and ease of a key as content writes them. Faults are reported at a_where.
    static Key ParseKey(std::string_view a_text, const Value& a_where);

    void AddKey(const Key& a_key);
    const std::vector<Key>& Keys() const { return m_keys; }
    float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

    // Flat beyond the first and last keys; 0 without any.
    float Evaluate(float a_time) const { return EvaluateChannels(a_time).x; }
    Vec4 EvaluateChannels(float a_time) const;

    void Read(const Value& a_source, ReadContext& a_context);

private:
    std::vector<Key> m_keys;
};

} // namespace cb

/*
 * Turns the short form of a rectangle into the fields of an AnchoredRect. After a check of the
 * keys, ReadAxis works out each axis by itself, either stretched over its span with margins or
 * held at one point with a length of its own. ExpandRectShorthand then joins the two results into
 * pairs and copies the remaining keys as they are.
 */
#include "engine/ui/RectShorthand.h"

#include <fmt/format.h>

#include <array>

namespace cb {
namespace {

struct AxisKeys {
    std::string_view offset, length, lowEdge, highEdge, span, least, most;
};
// The row number is the axis. As y points up, its low edge is the bottom.
constexpr AxisKeys kAxisKeys[] = {{"x", "w", "left", "right", "spanX", "minW", "maxW"},
                                  {"y", "h", "bottom", "top", "spanY", "minH", "maxH"}};

void CheckKeys(const Value& a_shorthand)
{
    for (const auto& [key, value] : a_shorthand.AsObject()) {
        bool isKnown = std::ranges::count(std::array{"anchor", "pivot", "size", "margin", "grow", "floating"}, key) > 0;
        for (const AxisKeys& keys : kAxisKeys) {
            const std::array names{keys.offset, keys.length, keys.lowEdge, keys.highEdge,
                                   keys.span,   keys.least,  keys.most};
            isKnown = isKnown || std::ranges::count(names, key) > 0;
        }
        if (!isKnown)
            value.Fail(fmt::format("a rect has no key '{}'", key));
    }
}

Vec2 ReadPair(const Value& a_value)
{
    if (!a_value.IsArray() || a_value.AsArray().size() != 2)
        a_value.Fail("expected two numbers");
    return {a_value.AsArray()[0].AsFloat(), a_value.AsArray()[1].AsFloat()};
}

// One value for both axes, or one for each.
const Value& OnAxis(const Value& a_value, int a_axis)
{
    // A single value, null included, is returned as it is for both axes, so a missing margin still
    // reaches NumberOr as null.
    if (a_value.IsArray() && a_value.AsArray().size() != 2)
        a_value.Fail("expected one value or two");
    return a_value.IsArray() ? a_value.AsArray()[a_axis] : a_value;
}

float NumberOr(const Value& a_value, float a_default)
{
    return a_value.IsNull() ? a_default : a_value.AsFloat();
}

struct AxisPlacement {
    float anchorMin = 0;
    float anchorMax = 1;
    float pivot = 0.5f;
    float position = 0;
    float size = 0;
    bool fits = false;
};

AxisPlacement ReadAxis(const Value& a_rect, int a_axis)
{
    const AxisKeys& keys = kAxisKeys[a_axis];
    const Value& anchor = a_rect["anchor"];
    const Value& low = a_rect[keys.lowEdge];
    const Value& high = a_rect[keys.highEdge];
    // A size takes precedence over w and h.
    const Value& length = a_rect["size"].IsNull() ? a_rect[keys.length] : OnAxis(a_rect["size"], a_axis);
    const Vec2 span = a_rect[keys.span].IsNull() ? Vec2(0, 1) : ReadPair(a_rect[keys.span]);
    const float margin = NumberOr(OnAxis(a_rect["margin"], a_axis), 0);

    const bool fills = anchor == Value("fill");
    // The axis stretches when it is told to fill, has no length, or has both edges given. A length
    // given beside fill or both edges is not used.
    const bool stretches = fills || length.IsNull() || (!low.IsNull() && !high.IsNull());
    float place = anchor.IsNull() || fills ? 0.5f : ReadPlace(anchor)[a_axis];
    // A named anchor also sets the pivot, so topRight puts the rectangle's own top right corner
    // there. An anchor given as two fractions leaves the pivot in the middle.
    float pivot = anchor.IsString() ? place : 0.5f;
    // Just one edge is given here, since two would stretch. It decides the side: right 10 with w
    // 200 makes place and pivot 1, and the position becomes -10.
    if (!stretches && (!low.IsNull() || !high.IsNull()))
        pivot = place = high.IsNull() ? 0.0f : 1.0f;
    // Read last, so it wins over the derived pivot. A rectangle held by an edge stays put: left
    // 10, w 200 and a centred pivot give position 10 + 100 = 110, with the left side still at 10.
    if (!a_rect["pivot"].IsNull())
        pivot = ReadPlace(a_rect["pivot"])[a_axis];

    AxisPlacement result{.anchorMin = span.x, .anchorMax = span.y, .pivot = pivot};
    if (stretches) {
        // The size is relative to the span, hence negative for margins. With left 10, right 20 and
        // pivot 0.5, it is -30 and the position is 10 - 15 = -5, which leaves 10 free on the left
        // and 20 on the right.
        result.size = -NumberOr(low, margin) - NumberOr(high, margin);
        result.position = NumberOr(low, margin) + result.size * pivot;
    } else {
        // The place is taken within the span: a span from 0 to 0.5 with place 0.5 puts both
        // anchors at 0.25.
        result.anchorMin = result.anchorMax = Lerp(span.x, span.y, place);
        result.fits = length == Value("fit");
        result.size = result.fits ? 0 : length.AsFloat();
        // An edge or a margin is a distance to the rectangle's side, wherever its pivot is.
        if (place == 0 && (!low.IsNull() || margin != 0))
            result.position = NumberOr(low, margin) + result.size * pivot;
        else if (place == 1 && (!high.IsNull() || margin != 0))
            result.position = -NumberOr(high, margin) - result.size * (1 - pivot);
    }
    // The offset is added on top of edges and margins in both cases, so it shifts the rectangle
    // without resizing it.
    result.position += NumberOr(a_rect[keys.offset], 0);
    return result;
}

} // namespace

Vec2 ReadPlace(const Value& a_value)
{
    static const std::pair<std::string_view, Vec2> kPlaces[] = {
        {"topLeft", {0, 1}},    {"top", {0.5f, 1}},       {"topRight", {1, 1}},
        {"left", {0, 0.5f}},    {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottomLeft", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottomRight", {1, 0}}};
    if (!a_value.IsString())
        return ReadPair(a_value);
    for (const auto& [name, place] : kPlaces) {
        if (name == a_value.AsString())
            return place;
    }
    a_value.Fail(fmt::format("'{}' is not a place such as center, top or bottomLeft", a_value.AsString()));
}

Value ExpandRectShorthand(const Value& a_shorthand)
{
    // Done first, because ReadAxis looks up only the keys it knows and would pass over a misspelt
    // one in silence.
    CheckKeys(a_shorthand);
    const AxisPlacement x = ReadAxis(a_shorthand, 0);
    const AxisPlacement y = ReadAxis(a_shorthand, 1);
    const auto pair = [](double a_x, double a_y) { return Value::MakeArray({a_x, a_y}); };

    Value fields = Value::MakeObject({{"anchorMin", pair(x.anchorMin, y.anchorMin)},
                                      {"anchorMax", pair(x.anchorMax, y.anchorMax)},
                                      {"pivot", pair(x.pivot, y.pivot)},
                                      {"position", pair(x.position, y.position)},
                                      {"size", pair(x.size, y.size)}});
    if (x.fits)
        fields.Set("fitWidth", true);
    if (y.fits)
        fields.Set("fitHeight", true);
    // Absent keys are left out rather than written as null.
    for (const char* key : {"minW", "maxW", "minH", "maxH", "grow", "floating"}) {
        if (!a_shorthand[key].IsNull())
            fields.Set(key, a_shorthand[key]);
    }
    // The new object has no place of its own in the content, so it takes over that of the
    // shorthand.
    fields.SetLocation(a_shorthand.Location());
    return fields;
}

} // namespace cb

/*
 * Turns words and points into pointer and keyboard events, and plays frames so that the game can
 * take them. TakePlace finds a point through what Sight reports, and the other methods post
 * events. Waiting goes through Session::Await, whose checks return an obstacle until they are
 * content, so a failed wait names what stood in the way. Whether the pointer is held carries over
 * between calls: Press, then MoveTo, then Release.
 */
#include "tools/drive/client/Hand.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "tools/drive/client/Sight.h"

#include <utility>

namespace cb::drive {

namespace {

constexpr int kMoveFrames = 15;
constexpr float kUnitsPerNotch = 100; // about what a list moves by
constexpr double kTapPause = 0.4;     // seconds

// What is sliding in must arrive before it is pressed; what bobs or pulses for ever is pressed as it is.
constexpr float kStillPixels = 0.5f;
constexpr int kStillFrames = 2;
constexpr int kRestlessFrames = 45;

// Among several matches the first that can be pressed wins, so a covered one does not hide a later
// free one. If none can, the first match gives the obstacle.
Reach FirstReach(const NodeQuery& a_query)
{
    const std::vector<Node*> nodes = a_query.FindShown();
    for (Node* node : nodes) {
        if (const Reach reach = FindReach(*node); reach.point)
            return reach;
    }
    return nodes.empty() ? Reach{{}, a_query.DescribeAbsence()} : FindReach(*nodes.front());
}

Reach FirstCenter(const NodeQuery& a_query)
{
    const std::vector<Node*> nodes = a_query.FindShown();
    return nodes.empty() ? Reach{{}, a_query.DescribeAbsence()} : Reach{ScreenRectOf(*nodes.front()).Center()};
}

} // namespace

Vec2 Hand::Aim(Words& a_words)
{
    return TakePlace(a_words, EDemand::Pressable);
}

Vec2 Hand::Locate(Words& a_words)
{
    return TakePlace(a_words, EDemand::Shown);
}

Vec2 Hand::TakePlace(Words& a_words, EDemand a_demand)
{
    // Fractions need no wait: 0.5 0.5 on a screen of 1280 by 720 is (640, 360). The braces make x
    // come off the words before y.
    if (a_words.NextIsNumber())
        return Vec2{a_words.TakeNumber("x"), a_words.TakeNumber("y")} * Vec2(Screen::Size());

    const NodeQuery query(a_words.Take("a node or a place"));
    std::optional<Vec2> point;
    int stillFrames = 0;
    int frames = 0;
    m_session.Await([&]() -> Obstacle {
        const Reach reach = a_demand == EDemand::Pressable ? FirstReach(query) : FirstCenter(query);
        const std::optional<Vec2> before = std::exchange(point, reach.point);
        frames = point ? frames + 1 : 0;
        // Three sightings in a row, each within half a pixel of the last, count as still, as the
        // first has nothing to compare with. Losing the point resets both counts, so the wait ends
        // only with a point set.
        stillFrames = point && before && glm::distance(*point, *before) < kStillPixels ? stillFrames + 1 : 0;
        if (stillFrames >= kStillFrames || frames >= kRestlessFrames)
            return {};
        return point ? query.Path() + " is moving" : reach.obstacle;
    });
    return *point;
}

void Hand::Settle()
{
    m_session.Await([] { return Input::IsSettled() ? Obstacle() : "the game takes no input"; });
    m_session.Step();
}

void Hand::Tap(Vec2 a_point)
{
    // Down and up are posted together, with no frame between them, so a pointer that Press holds
    // must be released first.
    if (m_isDown)
        throw StepFailure("the pointer is still held");
    m_position = a_point;
    Input::PostTouchDown(Input::kMouseId, a_point);
    Input::PostTouchUp(Input::kMouseId, a_point);
    Settle();
}

void Hand::TapUntil(const NodeQuery& a_query, const Condition& a_condition)
{
    double nextTap = 0;
    m_session.Await([&] {
        // The condition comes before the tap, so nothing is tapped once it holds. Tap itself plays
        // frames inside this check, and the pause counts from its end.
        const Obstacle obstacle = a_condition();
        if (!obstacle || Time::RealSeconds() < nextTap)
            return obstacle;
        if (const Reach reach = FirstReach(a_query); reach.point) {
            Tap(*reach.point);
            nextTap = Time::RealSeconds() + kTapPause;
        }
        return obstacle;
    });
}

void Hand::Press(Vec2 a_point)
{
    if (std::exchange(m_isDown, true))
        throw StepFailure("the pointer is still held");
    m_position = a_point;
    Input::PostTouchDown(Input::kMouseId, a_point);
    m_session.Step();
}

void Hand::MoveTo(Vec2 a_point)
{
    const Vec2 start = std::exchange(m_position, a_point);
    for (int frame = 1; frame <= kMoveFrames; ++frame) {
        // The last fraction is 15 / 15, so the pointer ends on the target.
        Input::PostTouchMove(Input::kMouseId, Lerp(start, a_point, static_cast<float>(frame) / kMoveFrames));
        m_session.Step();
    }
}

void Hand::Release()
{
    if (!std::exchange(m_isDown, false))
        throw StepFailure("the pointer is not held");
    Input::PostTouchUp(Input::kMouseId, m_position);
    Settle();
}

void Hand::TurnWheel(Vec2 a_point, float a_notches)
{
    m_position = a_point;
    Input::PostTouchMove(Input::kMouseId, a_point);
    Input::PostWheel({0, a_notches});
    Settle();
}

void Hand::Reveal(const NodeQuery& a_query)
{
    m_session.Await([&]() -> Obstacle {
        const std::vector<Node*> nodes = a_query.FindShown();
        if (nodes.empty())
            return a_query.DescribeAbsence();
        return Scroll(*nodes.front());
    });
}

void Hand::Reveal(Node& a_node)
{
    const Ref<Node> node = &a_node;
    m_session.Await([&]() -> Obstacle { return node ? Scroll(*node) : "the node is gone"; });
}

Obstacle Hand::Scroll(const Node& a_node)
{
    const ScrollView* list = a_node.GetInParents<ScrollView>();
    if (!list)
        throw StepFailure(a_node.Path() + " is in no list");

    const Rect view = ScreenRectOf(list->GetNode());
    // Taking 16 pixels off the size leaves a margin of 8 at each edge.
    const Rect inner = Rect::FromCenter(view.Center(), view.Size() - 16.0f);
    const Vec2 middle = ScreenRectOf(a_node).Center();
    // A list in motion gets no further turn, and a node that is only passing through the view does
    // not count as arrived.
    if (list->IsMoving())
        return a_node.Path() + " is moving";
    const int axis = list->vertical ? kAxisY : kAxisX;
    if (middle[axis] >= inner.min[axis] && middle[axis] <= inner.max[axis])
        return {};
    // At a screen scale of 1, a node 250 pixels from the view's middle along y takes 2.5 notches.
    // The obstacle returned afterwards makes Await look again, so a turn that falls short is
    // followed by another.
    const Vec2 notches = (middle - view.Center()) / (kUnitsPerNotch * Canvas::ScreenScale());
    TurnWheel(view.Center(), list->vertical ? notches.y : -notches.x);
    return a_node.Path() + " stays out of view";
}

void Hand::Type(const std::string& a_text)
{
    Input::PostKeyboard(TypedText{a_text});
    Settle();
}

void Hand::StrikeKey(std::string a_name)
{
    // Takes a prefix off the name and tells whether it was there. With both, ctrl+ must come
    // before shift+.
    const auto takeModifier = [&](std::string_view a_prefix) {
        const bool isHeld = a_name.starts_with(a_prefix);
        a_name.erase(0, isHeld ? a_prefix.size() : 0);
        return isHeld;
    };
    KeyStroke stroke;
    stroke.control = takeModifier("ctrl+");
    stroke.shift = takeModifier("shift+");
    if (a_name.size() == 1) {
        stroke.key = LetterKey(a_name[0]);
    } else {
        a_name[0] = static_cast<char>(std::toupper(a_name[0]));
        const std::optional<int> key = EnumTableOf<EKey>().ValueOf(a_name);
        if (!key)
            throw StepFailure("there is no key " + a_name);
        stroke.key = static_cast<EKey>(*key);
    }
    Input::PostKeyboard(stroke);
    Settle();
}

} // namespace cb::drive

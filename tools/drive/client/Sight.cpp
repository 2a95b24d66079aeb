/*
 * Judges the scene as a player meets it: which nodes are shown, what they say, where they lie and
 * whether a press gets to them. The searches for nodes and texts go through Walk, which leaves out
 * hidden branches, so they agree with the outline on what is shown. FindReach asks the UI system
 * instead, and names the obstacle when there is no way through. Nothing here keeps state between
 * calls.
 */
#include "tools/drive/client/Sight.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace cb::drive {

namespace {

constexpr float kFaintestAlpha = 0.01f;

bool HidesItsTree(const Node& a_node)
{
    if (!a_node.IsActive() || a_node.IsDoomed() || a_node.Scale().x == 0 || a_node.Scale().y == 0)
        return true;
    const AnchoredRect* rect = AnchoredRect::Find(a_node);
    if (!rect)
        return false;
    // A disabled canvas hides what is below it, but a disabled group's alpha is ignored.
    const AnchoredRect::Parts& parts = rect->GetParts();
    return (parts.canvas && !parts.canvas->IsEnabled()) ||
           (parts.group && parts.group->IsEnabled() && parts.group->alpha < kFaintestAlpha);
}

void Walk(const Node& a_node, int a_depth, FunctionRef<void(Node&, int)> a_visitor)
{
    // The starting node is neither visited nor tested, and a hidden child takes its whole branch
    // out.
    for (const auto& child : a_node.Children()) {
        if (HidesItsTree(*child))
            continue;
        a_visitor(*child, a_depth);
        Walk(*child, a_depth + 1, a_visitor);
    }
}

const Text* ShownTextOf(const Node& a_node)
{
    const Text* text = a_node.Get<Text>();
    return text && text->IsRunning() && text->color.a >= kFaintestAlpha ? text : nullptr;
}

std::vector<std::string> FindTexts(std::string_view a_fault, FunctionRef<bool(const Text&)> a_isFaulty)
{
    std::vector<std::string> lines;
    ForEachShownBelow(Stage::Current().Root(), [&](Node& a_node, int) {
        if (const Text* text = ShownTextOf(a_node); text && a_isFaulty(*text))
            lines.push_back(fmt::format("{}: {} \"{:.80}\"", a_fault, a_node.Path(), PlainText(text->GetText())));
    });
    return lines;
}

bool TakesPresses(Node& a_node)
{
    // A press on a node may go to another one; only a node that is its own target counts.
    return PointerRouter::PressTarget(&a_node) == &a_node;
}

} // namespace

void ForEachShownBelow(const Node& a_node, FunctionRef<void(Node&, int)> a_visitor)
{
    Walk(a_node, 0, a_visitor);
}

// A node without a rectangle counts as in view. For one with a rectangle, its direct children are
// asked too, but none deeper.
bool IsInView(const Node& a_node)
{
    // A node may be no more than the place that its children hang from.
    return !AnchoredRect::Find(a_node) || UiSystem::IsShown(a_node) ||
           std::ranges::any_of(a_node.Children(), [](const auto& a_child) { return UiSystem::IsShown(*a_child); });
}

std::optional<std::string> OwnText(const Node& a_node)
{
    const Text* text = ShownTextOf(a_node);
    if (!text)
        return {};
    // Where the style ignores tags, they are part of what is read, and so stay in the text.
    return text->Style().tags == ETags::Ignore ? text->GetText() : PlainText(text->GetText());
}

std::vector<std::string> ShownTexts(const Node& a_node)
{
    std::vector<std::string> texts;
    const auto collect = [&](const Node& a_inner, int) {
        if (const std::optional<std::string> text = OwnText(a_inner)) {
            // A picture in a text leaves a space beside it.
            const size_t first = std::min(text->find_first_not_of(' '), text->size());
            // " Gold" gives first 1 and a length of 4. With spaces alone, first is the text's
            // size, so the result is empty whatever the length wraps to.
            texts.push_back(text->substr(first, text->find_last_not_of(' ') + 1 - first));
        }
    };
    collect(a_node, 0);
    ForEachShownBelow(a_node, collect);
    return texts;
}

Rect ScreenRectOf(const Node& a_node)
{
    if (const AnchoredRect* rect = AnchoredRect::Find(a_node))
        return rect->ScreenRect();
    // A node under a canvas is placed by the canvas's view, and another by the camera that shows
    // its layer, if there is one.
    const Camera* camera = Canvas::RootOf(a_node) ? nullptr : Camera::Showing(a_node.Layer());
    const Vec2 point = (camera ? camera->View() : Canvas::ViewOf(a_node)).Point(a_node.WorldPosition());
    return {point, point};
}

Reach FindReach(Node& a_node)
{
    UiSystem& ui = UiSystem::Current();
    const std::optional<Vec2> point = ui.FindPressPoint(a_node);
    if (!point) {
        // Being out of view is told apart first, so that the hit test below has only to explain a
        // node that is on the screen.
        if (!IsInView(a_node))
            return {{}, a_node.Path() + " is out of view"};
        const Node* hit = ui.HitTest(UiSystem::ShownRect(a_node).Center());
        return {{}, a_node.Path() + (hit ? " is covered by " + hit->Path() : " catches no pointer")};
    }
    // The press may go to another node than the one asked for, so a disabled control is named by
    // its own path.
    const Node* target = PointerRouter::PressTarget(ui.HitTest(*point));
    if (const Control* control = target ? target->Get<Control>() : nullptr; control && !control->IsOperable())
        return {{}, target->Path() + " is disabled"};
    return {point};
}

std::vector<std::string> FindOverflows()
{
    // What is typed scrolls in its field.
    return FindTexts("text overflows", [](const Text& a_text) {
        const InputField* field = a_text.GetNode().GetInParents<InputField>();
        return a_text.Overflows() && !(field && field->label == &a_text);
    });
}

std::vector<std::string> FindRawKeys()
{
    return FindTexts("a key is on screen",
                     [](const Text& a_text) { return a_text.GetText().find("KEY_") != std::string::npos; });
}

std::string DescribeTree(const Node& a_top, ETreeDetail a_detail)
{
    std::string outline;
    std::vector<const Node*> written; // the ancestors of the present node that have their line
    ForEachShownBelow(a_top, [&](Node& a_node, int) {
        const std::optional<std::string> text = OwnText(a_node);
        const bool isPressable = TakesPresses(a_node);
        if (a_detail == ETreeDetail::Brief && !text && !isPressable && !a_node.Get<Canvas>())
            return;

        // The walk is depth first, so an ancestor that does not contain this node is finished
        // with.
        while (!written.empty() && !written.back()->Contains(a_node))
            written.pop_back();
        const Node& outer = written.empty() ? a_top : *written.back();
        std::string name = a_node.Name();
        // Walking upwards and inserting in front keeps the outer names first: Buy in an unwritten
        // Row below a written List reads "Row/Buy".
        for (const Node* skipped = a_node.Parent(); skipped != &outer; skipped = skipped->Parent())
            name.insert(0, skipped->Name().empty() ? "" : skipped->Name() + "/");
        // Indents by written ancestors only: 2 spaces with none, 4 with one.
        outline += std::string(2 * written.size() + 2, ' ') + name;
        written.push_back(&a_node);

        if (text)
            outline += fmt::format(" \"{:.100}\"", *text);
        if (isPressable)
            outline += FindReach(a_node).point ? " [pressable]" : " [blocked]";
        if (a_detail == ETreeDetail::Full) {
            const Rect rect = ScreenRectOf(a_node);
            outline +=
                fmt::format(" ({:.0f}, {:.0f}, {:.0f} x {:.0f})", rect.min.x, rect.min.y, rect.Width(), rect.Height());
        }
        outline += '\n';
    });
    return outline;
}

} // namespace cb::drive

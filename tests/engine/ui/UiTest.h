// A 1280x720 screen canvas, with helpers that build widgets from JSON and play a pointer over them.
#pragma once

#include "tests/engine/render/DrawingTest.h"

#include "engine/scene/TemplateReader.h"
#include "engine/ui/RectShorthand.h"
#include "engine/ui/UiSystem.h"

namespace cb {

// Tests derive from this to lay out widgets under one canvas and drive them frame by frame. Build,
// Get, Step and the pointer helpers share the canvas, and names passed to Get are looked up from
// there.
class UiTest : public DrawingTest {
protected:
    UiTest()
    {
        application.Resize({1280, 720});
        RegisterUiTypes(types);
        canvas.Add<Canvas>();
    }

    // Single quotes stand for double ones. The one sprite is DrawingTest's quarters, under any name.
    Node& Build(std::string a_json)
    {
        // This replaces every single quote, so a text in the JSON cannot contain an apostrophe.
        std::ranges::replace(a_json, '\'', '"');
        Value source = ParseJson(a_json);
        // Must come before the template is read, as it turns the shorthand into the AnchoredRect
        // component the reader is given.
        ExpandRects(source);
        Node& node = Instantiate(ReadTemplate(source, types, sprites)->Root(), &canvas);
        // Runs layout, so that the caller can check rectangles right away.
        Step();
        return node;
    }

    template <class T = AnchoredRect>
    T& Get(std::string_view a_path)
    {
        return Require(Require(canvas.Find(a_path)).Get<T>());
    }

    void Step(int a_frames = 1)
    {
        // Runs at least the frames asked for, then more until the posted input has been taken in,
        // at 60 frames a second of simulated time.
        for (int frame = 0; frame < a_frames || !Input::IsSettled(); ++frame) {
            clock.Advance(1.0 / 60);
            application.Step();
        }
    }

    void Press(Vec2 a_at, int a_id = 0) { Input::PostTouchDown(a_id, a_at), Step(); }
    void MoveTo(Vec2 a_at, int a_id = 0) { Input::PostTouchMove(a_id, a_at), Step(); }
    void Release(Vec2 a_at, int a_id = 0) { Input::PostTouchUp(a_id, a_at), Step(); }
    void Tap(Vec2 a_at) { Press(a_at), Release(a_at); }

    TypeRegistry types;
    Node& canvas = application.GetStage().Scene().CreateChild("Canvas");

private:
    // Rewrites the node in place and then its children, to any depth.
    static void ExpandRects(Value& a_node)
    {
        if (a_node.Has("rect"))
            a_node.Set("AnchoredRect", ExpandRectShorthand(a_node["rect"]));
        a_node.Remove("rect");
        if (Value* children = a_node.Find("children"))
            std::ranges::for_each(children->AsArray(), ExpandRects);
    }

    // Ignores name and type, and makes a new picture on each call: two widgets with the same
    // sprite name do not share one.
    struct : AssetResolver {
        std::shared_ptr<Asset> Find(std::string_view, const std::type_info&) override { return MakeQuarters(); }
    } sprites;
};

inline void PrintTo(const Rect& a_rect, std::ostream* a_stream)
{
    *a_stream << a_rect.min.x << ' ' << a_rect.min.y << ' ' << a_rect.max.x << ' ' << a_rect.max.y;
}

MATCHER_P4(Covers, left, bottom, right, top, "")
{
    const Rect rect = arg.ScreenRect();
    *result_listener << "covers " << testing::PrintToString(rect);
    // The tolerance is for the four edges together, not for each.
    return glm::distance(Vec4(rect.min, rect.max), Vec4(left, bottom, right, top)) < 0.01f;
}

} // namespace cb

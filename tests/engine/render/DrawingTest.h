// A headless application with a small screen and a camera that shows one cell as ten pixels.
#pragma once

#include "engine/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"

#include <gmock/gmock.h>

namespace cb {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

// GoogleTest finds this by argument-dependent lookup and prints colours with it in failure
// messages.
inline void PrintTo(const Color& a_color, std::ostream* a_stream)
{
    *a_stream << '#' << a_color.ToHex();
}

// Allows about 5 steps of 255 in each channel. Alpha is not compared, so a difference in it goes
// unnoticed.
MATCHER_P(Shows, expected, "")
{
    const Color difference = arg - expected;
    return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) < 0.02f;
}

class DrawingTest : public testing::Test {
protected:
    DrawingTest()
    {
        // Half the height: 12 cells on 120 pixels.
        camera.size = 6;
        camera.background = kBlack;
    }

    // Any test built on this fixture also fails if something above Info was logged. The check runs
    // before the members are destroyed, so messages from their destruction are not part of it.
    ~DrawingTest() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    // Every call makes a new node, so two components added this way never share one. The component
    // belongs to the node; the caller gets a reference.
    template <class T>
    T& Add(Vec2 a_position = Vec2(0))
    {
        Node& node = application.GetStage().Scene().CreateChild("Drawn");
        node.SetPosition(a_position);
        return node.Add<T>();
    }

    SpriteRenderer& AddSquare(Color a_color, Vec2 a_position = Vec2(0), float a_side = 2)
    {
        auto& square = Add<SpriteRenderer>(a_position);
        square.color = a_color;
        square.size = Vec2(a_side);
        return square;
    }

    // Four cells a side: red at the top left, green at the top right, blue at the bottom left, clear at the bottom
    // right.
    static std::shared_ptr<Sprite> MakeQuarters(SpriteBorder a_border = {})
    {
        Bitmap bitmap(Vec2i(64));
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                bitmap.At(x, y) = y < 32 ? (x < 32 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255})
                                         : (x < 32 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 0});
            }
        }
        // 32 units at 8 to a cell make the 4 cells, while the bitmap has 64 pixels for them, two
        // to a unit.
        return std::make_shared<Sprite>(Texture::FromPng(bitmap.size, bitmap.ToPng()), Vec2i(0), bitmap.size,
                                        SpriteShape{.size = Vec2(32), .border = a_border, .unitsPerCell = 8});
    }

    void Capture() { shot = application.Capture(); }

    // Rows of the capture count from the top, so y is turned over: 0 reads row 119 of 120. Needs a
    // Capture first, and a point within the screen.
    Color Pixel(Vec2i a_fromBottomLeft) const
    {
        const Rgba pixel = shot.At(a_fromBottomLeft.x, shot.size.y - 1 - a_fromBottomLeft.y);
        return Color{float(pixel.r), float(pixel.g), float(pixel.b), float(pixel.a)} * (1.0f / 255);
    }

    // The colour of the last capture at a point of the world.
    Color At(float a_x, float a_y) const { return Pixel(Vec2i(camera.WorldToScreen({a_x, a_y}))); }

    // Counts with the tolerance of Shows: a square of 2 cells covers 20 * 20 = 400 pixels.
    int CountPixels(Color a_color) const
    {
        int count = 0;
        for (int y = 0; y < shot.size.y; ++y) {
            for (int x = 0; x < shot.size.x; ++x)
                count += testing::Value(Pixel({x, y}), Shows(a_color)) ? 1 : 0;
        }
        return count;
    }

    // The order of these members matters. The list exists before the sink that fills it, and both
    // before the application, so messages from its construction are caught too.
    std::vector<std::string> errors;
    LogSink sink{[this](const LogEntry& a_entry) {
        if (a_entry.level != ELogLevel::Info)
            errors.emplace_back(a_entry.message);
    }};
    ManualClock clock;
    // Made after the clock it is given, and before the camera, whose initializer already adds a
    // node to its stage.
    Application application{clock, {.size = {160, 120}}, EDisplay::Headless};
    Camera& camera = Add<Camera>();
    Bitmap shot;
};

} // namespace cb

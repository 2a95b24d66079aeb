/*
 * Expands small sources that reuse widgets written to the same temporary folder and compares each
 * result, as JSON text, with the plain nodes it should equal. The theme supplies styles and
 * colours; the widgets supply parameters, a slot and further widgets.
 */
#include "engine/base/Json.h"
#include "tests/pack/PackFixture.h"
#include "tools/pack/Yaml.h"
#include "tools/pack/templates/Expander.h"

namespace cb::pack {
namespace {

using Expanding = PackFixture;

TEST_F(Expanding, ReuseGivesThePlainNodes)
{
    const Theme theme(LoadYaml(Write("theme.yaml", R"(
gold: "#fc0"
styles: { body: { size: 16, color: theme.gold }, title: { style: body, size: 32 } })")));
    Write("widgets/Label.yaml", "{ params: { text: ~, style: body }, Text: { style: (style), key: (text) } }");
    Write("widgets/Box.yaml", R"(
params: { title: ~, tint: theme.gold }
slot: Body
Frame: { tint: (tint), width: 1 }
children: [{ name: Title, use: ./Label, text: (title), if: (title) }, { name: Body }])");
    Write("widgets/RedBox.yaml", "{ use: widgets/Box, tint: red }");

    // A null parameter drops the key that takes it, and Title goes when title is null. Children
    // land in Body unless slot: . puts them beside it. An override of ~ removes a node. In a
    // repeat, (index) counts from 0 and (number) from 1, and an unknown name such as (other) stays
    // as written.
    const std::pair<const char*, const char*> cases[] = {
        {"{ use: widgets/Label, style: title }", "{ Text: { size: 32, color: '#fc0' } }"},
        {"{ use: widgets/Box, Frame: { width: 2 }, children: [{ name: A }, { name: B, slot: . }] }",
         "{ Frame: { tint: '#fc0', width: 2 }, children: [{ name: Body, children: [{ name: A }] }, { name: B }] }"},
        {"{ use: widgets/RedBox, title: Hi, override: { Title: { Text: { size: 9 } }, Body: ~ } }",
         "{ Frame: { tint: red, width: 1 }, children: [{ Text: { key: Hi, size: 9, color: '#fc0' }, name: Title }] }"},
        {"{ use: widgets/RedBox, Frame: ~, children: [{ name: A }] }",
         "{ children: [{ name: Body, children: [{ name: A }] }] }"},
        {"{ children: [{ repeat: 2, name: Slot_(index), z: (number), note: (other) }] }",
         "{ children: [{ name: Slot_0, z: 1, note: (other) }, { name: Slot_1, z: 2, note: (other) }] }"},
    };
    for (const auto& [source, expected] : cases) {
        const Value expanded = Expander(options.content, theme).Expand(Write("Source.yaml", source));
        EXPECT_EQ(WriteJson(expanded), WriteJson(LoadYaml(Write("Expected.yaml", expected)))) << source;
    }
}

} // namespace
} // namespace cb::pack

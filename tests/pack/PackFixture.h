// A small content folder to write sources into, pack, and load back as the game would.
#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/ContentFolder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Type.h"
#include "engine/storage/TemporaryFolder.h"
#include "tools/pack/Files.h"
#include "tools/pack/Packer.h"

#include <gmock/gmock.h>

namespace cb {

// Offers plain text, a picture, another template and a reference to a node, so that one component
// can exercise asset names, text keys and node references.
class Signpost : public Component {
public:
    static void Describe(Type<Signpost>& a_type)
    {
        a_type.Field("label", &Signpost::label);
        a_type.Field("picture", &Signpost::picture);
        a_type.Field("next", &Signpost::next);
        a_type.Field("target", &Signpost::target);
    }

    std::string label;
    std::shared_ptr<Sprite> picture;
    std::shared_ptr<NodeTemplate> next;
    Ref<Node> target;
};

namespace pack {

class PackFixture : public testing::Test {
protected:
    PackFixture()
    {
        // Packing and loading read the same type list, so the component must be registered before
        // either runs.
        library.Types().Add<Signpost>();
        // The order matters to tests that pick bundles out of the manifest by position: scenes is
        // 0 and graphics/ui is 1.
        Write("bundles.yaml", "[scenes, graphics/ui]");
    }

    static std::string Picture(std::string_view a_attributes, std::string_view a_body = "")
    {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", a_attributes, a_body);
    }

    std::filesystem::path Write(const std::string& a_file, std::string_view a_text)
    {
        WriteIfChanged(options.content / a_file, a_text);
        return options.content / a_file;
    }

    // The set holds the complaints, so an empty one means that packing succeeded.
    std::set<std::string> Pack() { return pack::Pack(options, library.Types()); }
    std::string Output(const std::string& a_file) const { return ReadFile(options.output / a_file); }
    BundleManifest Manifest() const { return BundleManifest::Parse(Output("bundles/Android")).value(); }

    void PackAndOpen()
    {
        // A failed ASSERT returns from this method, but the calling test runs on.
        ASSERT_THAT(Pack(), testing::IsEmpty());
        ASSERT_TRUE(library.Open("builtin", Output(kBuiltinBundleFile)));
        for (const auto& [name, hash] : Manifest().bundles) {
            ASSERT_EQ(ContentHash::Of(Output("bundles/" + name)), hash);
            ASSERT_TRUE(library.Open(name, Output("bundles/" + name)));
        }
    }

    // Must stay above options, whose paths are made from it, since members are initialised in the
    // order declared. It is also destroyed after library.
    TemporaryFolder folder;
    PackOptions options{
        .content = folder.Path() / "content", .output = folder.Path() / "packed", .cache = folder.Path() / "cache"};
    AssetLibrary library;
};

} // namespace pack
} // namespace cb

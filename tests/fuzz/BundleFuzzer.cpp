// A manifest and one of its bundles, opened as the loader opens them, and every asset of the bundle built, found by
// the loader and put on the stage. The input is the manifest after its two-byte length, then the bundle: a zip
// archive, or else files each as a one-byte length, a name, a two-byte length and the bytes, among them the index.
#include "core/Root.h"
#include "core/content/AssetLoader.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTemplate.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzedGame.h"

#include <cstdlib>

namespace cb {
namespace {

constexpr char kFuzzedBundle[] = "fuzzed";

struct PlainFiles final : BundleFiles {
    std::string ReadBytes(const std::string& a_file) const override
    {
        const auto found = files.find(a_file);
        if (found == files.end())
            throw DataError("no file " + a_file);
        return found->second;
    }
    Value ReadData(const std::string& a_file) const override { return ParseJson(ReadBytes(a_file)); }

    std::map<std::string, std::string> files;
};

void CheckManifest(std::string_view a_bytes)
{
    const std::optional<BundleManifest> manifest = BundleManifest::Parse(a_bytes);
    if (!manifest)
        return;
    for (const BundleManifest::Entry& entry : manifest->bundles) {
        if (!IsValidBundleName(entry.name))
            std::abort();
    }
    const std::optional<BundleManifest> again = BundleManifest::Parse(manifest->Write());
    if (!again || again->bundles.size() != manifest->bundles.size())
        std::abort();
    for (size_t index = 0; index < again->bundles.size(); ++index) {
        if (again->bundles[index].name != manifest->bundles[index].name ||
            again->bundles[index].hash != manifest->bundles[index].hash)
            std::abort();
    }
}

Bundle* Open(std::span<const uint8_t> a_bytes)
{
    std::string bytes(FuzzInput::Text(a_bytes));
    if (bytes.starts_with("PK"))
        return Assets().Open(kFuzzedBundle, std::move(bytes));

    FuzzInput input(a_bytes.data(), a_bytes.size());
    auto files = std::make_unique<PlainFiles>();
    while (!input.Empty()) {
        const std::string name(FuzzInput::Text(input.Bytes(input.Byte())));
        files->files[name] = FuzzInput::Text(input.Sized());
    }
    Bundle* bundle = nullptr;
    Guarded("fuzzed bundle", [&] { bundle = &Assets().Open(kFuzzedBundle, std::move(files)); });
    return bundle;
}

} // namespace
} // namespace cb

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size)
{
    using namespace cb;
    FuzzedGame& game = FuzzedGame::Get();
    FuzzInput input(a_data, a_size);
    CheckManifest(FuzzInput::Text(input.Sized()));

    if (Bundle* bundle = Open(input.Rest())) {
        for (const std::string& name : bundle->NamesOf(typeid(Asset))) {
            Guarded("fuzzed asset", [&] { game.core().assetLoader->GetAssetFromBundle<Asset>(name, kFuzzedBundle); });
        }
        for (const std::string& name : bundle->NamesOf(typeid(NodeTemplate))) {
            Guarded("fuzzed template", [&] {
                if (const auto scene = bundle->Load<NodeTemplate>(name)) {
                    Node& node = scene->Instantiate(game.core().root->panelsTrsf);
                    game.Step();
                    node.Destroy();
                }
            });
        }
        game.Step();
    }
    auto nothing = std::make_unique<PlainFiles>();
    nothing->files[kBundleIndexFile] = "[]";
    Assets().Open(kFuzzedBundle, std::move(nothing));
    game.EndInput();
    return 0;
}

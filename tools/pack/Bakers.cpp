/*
 * Turns source files into assets of a bundle, with one baker for each file extension. FindBaker
 * picks the baker, which gets all the bundle's files of that kind and adds its results to the
 * builder in the context. Each file's work runs inside Faults::Try, so a bad file is reported and
 * the others are still baked. Sounds and picture pages are rendered in parallel through the cache,
 * but are added to the bundle one after another.
 */
#include "tools/pack/Bakers.h"

#include "engine/assets/PackedSprite.h"
#include "engine/base/Json.h"
#include "tools/pack/BakeCache.h"
#include "tools/pack/BundleBuilder.h"
#include "tools/pack/Faults.h"
#include "tools/pack/Files.h"
#include "tools/pack/Parallel.h"
#include "tools/pack/TextTable.h"
#include "tools/pack/Yaml.h"
#include "tools/pack/pictures/Atlas.h"
#include "tools/pack/rigs/Rig.h"
#include "tools/pack/sounds/SoundRecipe.h"
#include "tools/pack/templates/Expander.h"
#include "tools/pack/templates/ShortForms.h"

namespace cb::pack {

namespace {

namespace fs = std::filesystem;
using Files = std::span<const fs::path>;

// Raise it when a change to the code changes what a recipe sounds like.
constexpr int kSoundVersion = 1;

// The function is a template argument, so that each instance is a plain function whose address
// fits the Baker pointer.
template <void (*BakeOne)(const fs::path&, BakeContext&)>
void BakeEach(Files a_files, BakeContext& a_context)
{
    for (const fs::path& file : a_files)
        a_context.faults.Try(file, [&] { BakeOne(file, a_context); });
}

void BakeText(const fs::path& a_file, BakeContext& a_context)
{
    a_context.bundle.AddBytes(a_file.stem(), EAssetKind::Text, ReadFile(a_file), a_file);
}

void BakeFont(const fs::path& a_file, BakeContext& a_context)
{
    const Value source = LoadYaml(a_file);
    RejectUnknownKeys(source, {"file"});
    // The asset takes its name and its place in fault messages from the .font file, and only its
    // bytes from the file named inside.
    a_context.bundle.AddBytes(a_file.stem(), EAssetKind::Font, ReadFile(source.At("file").AsString()), a_file);
}

void BakeYaml(const fs::path& a_file, BakeContext& a_context)
{
    Value data = a_context.expander.Expand(a_file);
    a_context.texts.CheckKeys(data, a_file, a_context.faults);
    // Data that states its type is kept as data; anything without one is a template for nodes.
    const bool isTemplate = !data.Has("type");
    if (isTemplate) {
        // A root that was not named in this file would carry the name of the widget that it uses.
        if (const Value& name = data["name"]; name.IsNull() || name.Location().file != data.Location().file)
            data.Set("name", a_file.stem().string());
        ExpandShortForms(data);
    }
    a_context.bundle.AddData(a_file.stem(), isTemplate ? EAssetKind::Template : EAssetKind::Data, std::move(data),
                             a_file);
}

void BakeFigure(const fs::path& a_file, BakeContext& a_context)
{
    a_context.bundle.AddData(a_file.stem(), EAssetKind::Data, BakeRig(a_file), a_file);
}

void BakeSounds(Files a_files, BakeContext& a_context)
{
    // Each task writes only its own slot, so the sounds need no lock. The bundle is filled after
    // all tasks are done, in the order of the files, whichever finished first.
    std::vector<std::string> sounds(a_files.size());
    ForEachInParallel(a_files.size(), [&](size_t a_index) {
        const fs::path& file = a_files[a_index];
        a_context.faults.Try(file, [&] {
            // The key holds the version and the recipe's full text, so a change to either misses
            // the cache and bakes anew.
            sounds[a_index] = a_context.cache.Get(fmt::format("sound {} {}", kSoundVersion, ReadFile(file)),
                                                  [&] { return BakeSound(LoadYaml(file)); });
        });
    });
    for (size_t index = 0; index < a_files.size(); ++index) {
        const fs::path& file = a_files[index];
        // An empty slot is a sound whose baking threw; Try has already recorded why.
        if (!sounds[index].empty())
            a_context.faults.Try(
                file, [&] { a_context.bundle.AddBytes(file.stem(), EAssetKind::Sound, sounds[index], file); });
    }
}

PackedSprite DescribeSprite(const Svg& a_picture, Vec2i a_at, Vec2i a_pageSize)
{
    using Pixels = glm::vec<2, uint16_t>;
    // Sizes and positions are stored in 16 bits, so a page side must not exceed 65535 pixels.
    const Pixels page(a_pageSize), at(a_at), size(a_picture.PixelSize());
    return {page.x, page.y, at.x, at.y, size.x, size.y, a_picture.shape};
}

void BakePictures(Files a_files, BakeContext& a_context)
{
    // All pictures are loaded before the layout, since they share pages. One that fails to load is
    // left out.
    std::vector<Svg> pictures;
    for (const fs::path& file : a_files)
        a_context.faults.Try(file, [&] { pictures.push_back(Svg::Load(file)); });

    const std::vector<AtlasPage> pages =
        LayOutAtlas(pictures, a_context.sharesPagesAcrossFolders ? EPageSharing::Whole : EPageSharing::ByFolder);
    std::vector<std::string> pngs(pages.size());
    ForEachInParallel(pages.size(), [&](size_t a_index) {
        const AtlasPage& page = pages[a_index];
        // A page has no source file of its own, so a fault in rendering it is reported under its
        // first picture.
        a_context.faults.Try(page.placements.front().picture->file, [&] {
            pngs[a_index] = a_context.cache.Get(page.Fingerprint(), [&] { return page.RenderPng(); });
        });
    });

    for (size_t index = 0; index < pages.size(); ++index) {
        const std::string pageFile = fmt::format("Page/{}.png", index);
        // The page is stored once, and each sprite on it then refers to it by this path, with its
        // own position and size in the details.
        a_context.bundle.AddFile(pageFile, std::move(pngs[index]));
        for (const AtlasPage::Placement& placement : pages[index].placements) {
            const Svg& picture = *placement.picture;
            const Value details = ToValue(DescribeSprite(picture, placement.at, pages[index].size));
            // A name that is already taken costs only this sprite; the rest of the page is still
            // added.
            a_context.faults.Try(picture.file, [&] {
                a_context.bundle.Add({picture.file.stem(), EAssetKind::Sprite, pageFile, details}, picture.file);
            });
        }
    }
}

} // namespace

Baker FindBaker(const std::string& a_extension)
{
    // Built on the first call and then shared. Sounds and pictures have no BakeEach because they
    // need the whole list, to work in parallel and to fill pages.
    static const std::map<std::string, Baker> kBakers{
        {".font", BakeEach<BakeFont>}, {".rig", BakeEach<BakeFigure>}, {".sound", BakeSounds},
        {".svg", BakePictures},        {".txt", BakeEach<BakeText>},   {".yaml", BakeEach<BakeYaml>},
    };
    const auto found = kBakers.find(a_extension);
    return found == kBakers.end() ? nullptr : found->second;
}

} // namespace cb::pack

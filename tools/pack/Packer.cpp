/*
 * Packs a content folder into bundles, a manifest and game data. Pack makes one Packer, whose Run
 * plans the bundles, bakes each into a builder, opens them all in an asset library and loads every
 * asset as a check, then writes the results. Faults in the content are collected along the way and
 * returned, and do not stop the run. Every written path is remembered, so that old output can be
 * removed at the end.
 */
#include "tools/pack/Packer.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/ContentFolder.h"
#include "engine/base/Json.h"
#include "tools/pack/BakeCache.h"
#include "tools/pack/Bakers.h"
#include "tools/pack/BundleBuilder.h"
#include "tools/pack/Faults.h"
#include "tools/pack/Files.h"
#include "tools/pack/Parallel.h"
#include "tools/pack/TextTable.h"
#include "tools/pack/Yaml.h"
#include "tools/pack/templates/Expander.h"

namespace cb::pack {

namespace {

namespace fs = std::filesystem;

Theme LoadTheme(const fs::path& a_file, Faults& a_faults)
{
    Value entries;
    // A missing theme is no fault and gives an empty one.
    if (fs::exists(a_file))
        a_faults.Try(a_file, [&] { entries = LoadYaml(a_file); });
    return Theme(std::move(entries));
}

class Packer {
public:
    Packer(const PackOptions& a_options, const TypeRegistry& a_types)
        : m_options(a_options), m_cache(a_options.cache),
          m_expander(a_options.content, LoadTheme(a_options.content / "theme.yaml", m_faults))
    {
        m_library.Types() = a_types;
    }

    // The order matters. Texts come first, since baking checks keys against them and puts them
    // into the built-in bundle. All bundles are baked and open before the first check, so an asset
    // may refer to one in a later bundle. Stale files go last, when all written paths are known.
    std::set<std::string> Run()
    {
        for (const fs::path& file : ListFiles(m_options.content / "texts"))
            m_texts.AddFile(file, m_faults);
        PlanBundles();
        for (Plan& plan : m_plans)
            Bake(plan);
        for (const Plan& plan : m_plans)
            Check(plan);
        m_texts.CheckPictures(m_library, m_faults);
        WriteBundles();
        WriteGamedata();
        RemoveStaleOutput();
        return m_faults.Messages();
    }

private:
    struct Plan {
        std::string name;
        // Relative to the output folder.
        fs::path output;
        bool isInManifest = false;
        std::vector<fs::path> files;
        bool sharesPagesAcrossFolders = false;
        const BundleBuilder* built = nullptr; // owned by the library's bundle
    };

    void PlanBundles()
    {
        m_plans.push_back({std::string(AssetLibrary::kBuiltinName), kBuiltinBundleFile, false,
                           ListFiles(m_options.content / "builtin")});
        PlanDownloadableBundles();
        if (!m_options.testContent.empty())
            m_plans.push_back({"test", kTestBundleFile, false, ListFiles(m_options.testContent)});

        // Named sources of all bundles are registered before any is baked, so the order of the
        // bundles does not limit which ones a file can use.
        for (const Plan& plan : m_plans) {
            for (const fs::path& file : plan.files) {
                if (file.extension() == ".yaml")
                    m_expander.AddNamedSource(file);
            }
        }
    }

    void PlanDownloadableBundles()
    {
        const fs::path folder = m_options.content / kBundlesFolder;
        const fs::path list = m_options.content / "bundles.yaml";
        // A bad entry ends the reading of the list, but the bundles before it stay planned.
        m_faults.Try(list, [&] {
            const Value names = LoadYaml(list);
            for (const Value& entry : names.AsArray()) {
                // A bundle is its name alone, or a map that says how its pictures share pages.
                if (entry.IsObject())
                    RejectUnknownKeys(entry, {"name", "sharedPages"});
                const Value& name = entry.IsObject() ? entry.At("name") : entry;
                if (!IsValidBundleName(name.AsString()))
                    name.Fail("not a valid bundle name");
                m_plans.push_back({name.AsString(), fs::path(kBundlesFolder) / name.AsString(), true});
                m_plans.back().sharesPagesAcrossFolders =
                    entry.IsObject() && entry.Has("sharedPages") && entry.At("sharedPages").AsBool();
            }
        });
        for (const fs::path& file : ListFiles(folder)) {
            // The slash after the name keeps a bundle `ui` from claiming the files of `ui2`. Only
            // manifest bundles are candidates, which leaves out the built-in one planned earlier.
            const auto owner = std::ranges::find_if(m_plans, [&](const Plan& a_plan) {
                return a_plan.isInManifest && file.native().starts_with(folder.native() + "/" + a_plan.name + "/");
            });
            if (owner == m_plans.end())
                m_faults.Add(file, "it lies in no bundle of bundles.yaml");
            else
                owner->files.push_back(file);
        }
    }

    void Bake(Plan& a_plan)
    {
        auto bundle = std::make_unique<BundleBuilder>();
        // Added before any file, so a source that wants the same name and kind is the one
        // reported.
        if (a_plan.name == AssetLibrary::kBuiltinName)
            bundle->AddBytes("Loc", EAssetKind::Text, m_texts.WriteDocument(), m_options.content / "texts");

        // The sorted map runs the bakers in a fixed order, so the same sources give the same
        // index.
        std::map<std::string, std::vector<fs::path>> byExtension;
        for (const fs::path& file : a_plan.files)
            byExtension[file.extension()].push_back(file);
        BakeContext context{*bundle, m_faults, m_expander, m_texts, m_cache, a_plan.sharesPagesAcrossFolders};
        for (const auto& [extension, files] : byExtension) {
            // An unknown extension is reported once, under the first of its files.
            if (const Baker baker = FindBaker(extension))
                baker(files, context);
            else
                m_faults.Add(files.front(), "unknown kind of file");
        }
        // The address is taken before the move; the library then owns the builder, and the plan
        // only looks at it.
        a_plan.built = bundle.get();
        m_library.Open(a_plan.name, std::move(bundle));
    }

    // Loads every asset as the game will.
    void Check(const Plan& a_plan)
    {
        Bundle& bundle = Require(m_library.FindBundle(a_plan.name));
        const std::vector<fs::path>& sources = a_plan.built->Sources();
        // A source's position is also its asset's position in the index, so a fault in loading
        // lands on the right file.
        for (size_t index = 0; index < sources.size(); ++index)
            m_faults.Try(sources[index], [&] { bundle.LoadAt(index); });
    }

    void WriteBundles()
    {
        // The archives are built in parallel, each into its own slot, and written one by one
        // below, because Write changes the shared set of paths.
        std::vector<std::string> archives(m_plans.size());
        ForEachInParallel(m_plans.size(), [&](size_t a_index) {
            m_faults.Try(m_plans[a_index].output, [&] { archives[a_index] = m_plans[a_index].built->WriteArchive(); });
        });

        BundleManifest manifest;
        for (size_t index = 0; index < m_plans.size(); ++index) {
            Write(m_plans[index].output, archives[index]);
            // The hash is that of the archive's bytes, so it changes exactly when the written file
            // does.
            if (m_plans[index].isInManifest)
                manifest.bundles.push_back({m_plans[index].name, ContentHash::Of(archives[index])});
        }
        // Written after the bundles, so that it does not announce an archive that is not there
        // yet.
        Write(fs::path(kBundlesFolder) / kManifestFile, manifest.Write());
    }

    void WriteGamedata()
    {
        Write(fs::path(kGamedataFolder) / "localization.json", m_texts.WriteDocument());
        for (const fs::path& file : ListFiles(m_options.content / kGamedataFolder)) {
            m_faults.Try(file, [&] {
                const Value data = m_expander.Expand(file);
                m_texts.CheckKeys(data, file, m_faults);
                // The path below the content folder is kept: `content/a/b.yaml` becomes
                // `a/b.json`.
                Write(file.lexically_relative(m_options.content).replace_extension(".json"), WriteJson(data));
            });
        }
    }

    void Write(const fs::path& a_relativePath, std::string_view a_bytes)
    {
        // The path is recorded even when the file is already up to date and not rewritten;
        // otherwise RemoveStaleOutput would delete it.
        WriteIfChanged(*m_written.insert(m_options.output / a_relativePath).first, a_bytes);
    }

    // Only in the two folders that are wholly the packer's.
    void RemoveStaleOutput()
    {
        for (const char* folder : {kBundlesFolder, kGamedataFolder}) {
            // ListFiles returns a finished list, so removing files does not disturb the walk.
            // Names that start with '_' or '.' are not listed and so survive.
            for (const fs::path& file : ListFiles(m_options.output / folder)) {
                if (!m_written.contains(file))
                    fs::remove(file);
            }
        }
    }

    // A reference, so the options must outlive the packer.
    const PackOptions& m_options;
    // Must stay above m_expander: members are initialized in this order, and loading the theme for
    // the expander already reports faults here.
    Faults m_faults;
    BakeCache m_cache;
    Expander m_expander;
    TextTable m_texts;
    AssetLibrary m_library;
    std::vector<Plan> m_plans;
    std::set<fs::path> m_written;
};

} // namespace

std::set<std::string> Pack(const PackOptions& a_options, const TypeRegistry& a_types)
{
    // Checked before anything is written, since the removal of stale output would delete sources
    // in such a folder.
    if (fs::exists(a_options.output / "bundles.yaml"))
        throw std::runtime_error(a_options.output.string() + " holds sources, and cannot be the output folder");
    return Packer(a_options, a_types).Run();
}

} // namespace cb::pack

// The open bundles, and the types that their content may name.
#pragma once

#include "engine/assets/Bundle.h"
#include "engine/scene/TypeInfo.h"

namespace cb {

// A name is looked for among the built-in assets, then in the other bundles in the order they were opened.
class AssetLibrary : public Object, public AssetResolver {
public:
    static constexpr std::string_view kBuiltinName = "builtin";

    TypeRegistry& Types() { return m_types; }

    // Opens the bundle that ships with the program, and lets texts find their pictures in this library. Throws when
    // the bundle is absent or damaged.
    Bundle& OpenBuiltin();

    // Replaces an open bundle of the same name. Null, with an error in the log, when the bytes are not a bundle.
    Bundle* Open(std::string a_name, std::string a_bytes);
    Bundle* TryOpen(std::string a_name, std::unique_ptr<const BundleFiles> a_files);
    Bundle& Open(std::string a_name, std::unique_ptr<const BundleFiles> a_files);

    // Closes every bundle but the built-in one. An asset lives on for as long as someone holds it.
    void CloseDownloaded();

    // Forgets the downloaded assets that nobody holds. They are built anew when they are next asked for.
    void ReleaseUnused();

    Bundle* FindBundle(std::string_view a_name) const;
    // The first open bundle with an asset of that name, of any kind.
    Bundle* FindHolder(std::string_view a_assetName) const;
    Bundle* Builtin() const { return FindBundle(kBuiltinName); }

    // Null when no open bundle has a T of that name.
    template <class T>
    std::shared_ptr<T> Load(std::string_view a_name)
    {
        return std::dynamic_pointer_cast<T>(Find(a_name, typeid(T)));
    }

    std::shared_ptr<Asset> Find(std::string_view a_name, const std::type_info& a_type) override;

private:
    TypeRegistry m_types;
    std::vector<std::unique_ptr<Bundle>> m_bundles;
};

// The library of the current stage.
AssetLibrary& Assets();

} // namespace cb

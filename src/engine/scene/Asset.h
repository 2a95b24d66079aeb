// Named content that is loaded once and shared: a sprite, a sound, a template, a record of settings.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace cb {

class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }

    // Runs once a described asset's fields are read. Throws DataError when they make no sense together.
    virtual void OnLoaded() {}

private:
    std::string m_name;
};

// Finds the assets that content names.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    // Null when there is none. a_type is the class that the field holds, to choose between assets of one name.
    virtual std::shared_ptr<Asset> Find(std::string_view a_name, const std::type_info& a_type) = 0;
};

} // namespace cb

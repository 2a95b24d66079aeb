/*
 * Parses the JSON settings strictly and checks the window size given on the command line.
 * ParseSettings starts from a default Config and lets a StrictReader overwrite the fields whose
 * keys are present. The reader drops each key it has read, so Finish can reject what is left.
 * ReadSettings adds the file's name to the errors that come up from there.
 */
#include "app/Settings.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/net/Url.h"
#include "engine/storage/Files.h"

namespace cb {
namespace {

// Takes the keys of an object one by one, so that those left at the end are the unknown ones.
class StrictReader {
public:
    StrictReader(Value a_object, std::string a_prefix) : m_rest(std::move(a_object)), m_prefix(std::move(a_prefix))
    {
        // Null passes as an empty object, so a group of hosts that is left out keeps its defaults.
        if (!m_rest.IsObject() && !m_rest.IsNull())
            throw DataError(m_prefix.empty() ? "the settings are not an object"
                                             : Format("\"{0}*\" is not an object", m_prefix));
    }

    template <class T>
    void Read(std::string_view a_key, T& a_field)
    {
        try {
            ReadValue(m_rest[a_key], a_field);
        } catch (const DataError& error) {
            Fail(a_key, error.what());
        }
        m_rest.Remove(a_key);
    }

    void ReadAddress(std::string_view a_key, std::string& a_address)
    {
        Read(a_key, a_address);
        while (a_address.ends_with('/'))
            a_address.pop_back();
        const std::optional<Url> url = Url::Parse(a_address);
        if (!url || !a_address.starts_with("http") || !url->IsAllowed())
            Fail(a_key, "the address must be https, or http on this machine");
    }

    void ReadHosts(std::string_view a_key, Hosts& a_hosts)
    {
        // The nested reader carries the prefix "prod." or "preprod.", so a stray key "x" in the
        // first group is reported as "prod.x".
        StrictReader hosts(m_rest[a_key], Format("{0}.", a_key));
        hosts.ReadAddress("api", a_hosts.api);
        hosts.ReadAddress("content", a_hosts.content);
        hosts.Finish();
        m_rest.Remove(a_key);
    }

    void Finish() const
    {
        // One leftover is enough to refuse the settings, and the message names the first.
        if (!m_rest.AsObject().empty())
            Fail(m_rest.AsObject().front().first, "unknown setting");
    }

    [[noreturn]] void Fail(std::string_view a_key, std::string_view a_reason) const
    {
        throw DataError(Format("\"{0}{1}\": {2}", m_prefix, a_key, a_reason));
    }

private:
    Value m_rest;
    std::string m_prefix;
};

} // namespace

Config ParseSettings(std::string_view a_json)
{
    Config config;
    StrictReader reader(ParseJson(a_json), "");
    reader.ReadHosts("prod", config.prod);
    reader.ReadHosts("preprod", config.preprod);
    reader.Read("assetBundleVersion", config.assetBundleVersion);
    reader.Read("apiVersion", config.apiVersion);
    reader.Read("cguVersion", config.cguVersion);
    reader.Read("appVersion", config.appVersion);
    reader.Read("startMode", config.startMode);
    reader.Read("caFile", config.caFile);
    reader.Read("deviceServices", config.deviceServices);
    reader.Read("developerOverlay", config.developerOverlay);
    reader.Finish();

    // These checks need the finished values, so they come after the reading. An empty caFile means
    // the system's authorities and is not looked up.
    if (config.deviceServices != "none" && config.deviceServices != "sandbox")
        reader.Fail("deviceServices", "expected \"none\" or \"sandbox\"");
    if (!config.caFile.empty() && !std::filesystem::is_regular_file(config.caFile))
        reader.Fail("caFile", "no such file");
    return config;
}

Config ReadSettings(const std::filesystem::path& a_file)
{
    try {
        return ParseSettings(ReadFile(a_file));
    } catch (const DataError& error) {
        throw DataError(Format("{0}: {1}", a_file.string(), error.what()));
    }
}

Vec2i ParseWindowSize(std::string_view a_text)
{
    constexpr int kSmallest = 240;
    constexpr int kLargest = 8192;
    const size_t cross = a_text.find('x');
    // "1280x720" has its cross at 4 and gives 1280 and 720. Without a cross, npos + 1 wraps to 0
    // and both halves are the whole text: "1280" would pass as 1280 by 1280, hence the test for
    // npos below. A half that is no number becomes 0, which is under the smallest size.
    const Vec2i size(ParseInteger<int>(a_text.substr(0, cross)).value_or(0),
                     ParseInteger<int>(a_text.substr(cross + 1)).value_or(0));
    // Clamping changes a size only when a side is out of range: 100x720 becomes 240x720, differs
    // from the input and is refused.
    if (cross == std::string_view::npos || size != glm::clamp(size, kSmallest, kLargest))
        throw std::invalid_argument(Format("a size is WxH, each from {0} to {1}", kSmallest, kLargest));
    return size;
}

} // namespace cb

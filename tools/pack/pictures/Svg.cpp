/*
 * Loads an SVG, reads its measures from the root element and refuses those that cannot be used.
 * When the text mentions other SVG files, a Flattener makes it self-contained. Rewrite edits the
 * elements of one file, Redirect points references at symbols, and Include calls Rewrite again for
 * each newly met file, so nesting may go to any depth.
 */
#include "tools/pack/pictures/Svg.h"

#include "tools/pack/Files.h"
#include "tools/pack/pictures/Xml.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace cb::pack {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxPixels = 4096;

// Leaves a_numbers as they are when the attribute is absent.
void ReadNumbers(const XmlElement& a_element, const std::string& a_name, std::initializer_list<float*> a_numbers)
{
    std::string text = a_element.Attribute(a_name);
    if (text.empty())
        return;
    // SVG lets numbers be separated by commas or spaces, so "0,0,32,16" and "0 0 32 16" read
    // alike. Whatever follows the last number wanted is not read.
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    for (float* number : a_numbers) {
        if (!(stream >> *number))
            throw std::runtime_error(fmt::format("{} needs {} number(s)", a_name, a_numbers.size()));
    }
}

Vec2 SizeOf(const XmlElement& a_root)
{
    // Width and height are read last so that they override the viewBox: "0 0 64 32" with a width
    // of 128 gives 128 by 32. With none of them the size stays zero, which Load refuses.
    Vec2 origin(0);
    Vec2 size(0);
    ReadNumbers(a_root, "viewBox", {&origin.x, &origin.y, &size.x, &size.y});
    ReadNumbers(a_root, "width", {&size.x});
    ReadNumbers(a_root, "height", {&size.y});
    return size;
}

// Copies the pictures that an SVG refers to into it, as symbols. Left to itself the rasteriser would refuse files of
// other folders, blur <image> elements and lose the other files' gradients.
class Flattener {
public:
    std::string Flatten(const fs::path& a_file)
    {
        // The outermost file has no prefix: its ids stay as they are and its root does not become
        // a symbol.
        std::string text = Rewrite(a_file, "");
        // The last "</" opens the root's closing tag, so the symbols become the root's last child.
        return text.insert(text.rfind("</"), "<defs>" + m_symbols + "</defs>");
    }

private:
    struct Symbol {
        std::string id; // also the prefix of the ids inside it
        Vec2 size;
    };

    std::string Rewrite(const fs::path& a_file, const std::string& a_prefix)
    {
        return RewriteXml(ReadFile(a_file), [&](XmlElement& a_element, bool a_isRoot) {
            // The order of these steps matters. The old attribute name goes first, so that the
            // rest deal with "href" alone. Prefixing comes before Redirect and MakeSymbol, because
            // the ids they write already carry a prefix and would get a second one.
            if (auto legacy = a_element.attributes.extract("xlink:href"))
                a_element.attributes["href"] = legacy.mapped();
            PrefixIds(a_element, a_prefix);
            if (a_element.Attribute("href").find(".svg") != std::string::npos)
                Redirect(a_element, a_file.parent_path());
            if (a_isRoot && !a_prefix.empty())
                MakeSymbol(a_element, a_prefix);
        });
    }

    static void PrefixIds(XmlElement& a_element, const std::string& a_prefix)
    {
        // Keeps ids of different files apart. With the prefix "included0-", the id "a" becomes
        // "included0-a", and "#a" and "url(#a)" follow it. A reference to another file does not
        // start with '#' and is left to Redirect.
        constexpr std::string_view kUrl = "url(#";
        for (auto& [key, value] : a_element.attributes) {
            if (key == "id")
                value.insert(0, a_prefix);
            else if (key == "href" && value.starts_with('#'))
                value.insert(1, a_prefix);
            for (size_t at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at + 1))
                value.insert(at + kUrl.size(), a_prefix);
        }
    }

    static void MakeSymbol(XmlElement& a_root, const std::string& a_id)
    {
        const Vec2 size = SizeOf(a_root);
        a_root.name = "symbol";
        a_root.attributes["id"] = a_id;
        // A symbol needs a viewBox to scale to the size of the <use> that shows it; one the file
        // has itself is kept.
        a_root.attributes.try_emplace("viewBox", fmt::format("0 0 {} {}", size.x, size.y));
    }

    void Redirect(XmlElement& a_element, const fs::path& a_folder)
    {
        std::string& target = a_element.attributes["href"];
        const size_t hash = target.find('#');
        // Normalising the path makes "a/../b.svg" and "b.svg" one file, which is then included
        // once.
        const Symbol symbol = Include((a_folder / target.substr(0, hash)).lexically_normal());
        const std::string id = hash == target.npos ? "" : target.substr(hash + 1);
        // "star.svg" becomes "#included0-", the id of the symbol itself, and "star.svg#ray"
        // becomes "#included0-ray", an element inside it.
        target = "#" + symbol.id + id;
        if (a_element.name == "image" || id.empty()) {
            a_element.name = "use";
            // The included picture's own size is only a default; a width or height on the
            // referring element stands.
            a_element.attributes.try_emplace("width", fmt::to_string(symbol.size.x));
            a_element.attributes.try_emplace("height", fmt::to_string(symbol.size.y));
        }
    }

    Symbol Include(const fs::path& a_file)
    {
        if (const auto known = m_included.find(a_file); known != m_included.end())
            return known->second;
        const Symbol symbol{fmt::format("included{}-", m_included.size()), SizeOf(ReadXmlRoot(ReadFile(a_file)))};
        // The file is registered before it is rewritten. Files included meanwhile then get other
        // numbers, and one that refers back to this file finds the entry instead of recursing
        // forever.
        m_included[a_file] = symbol;
        const std::string text = Rewrite(a_file, symbol.id);
        m_symbols += text;
        return symbol;
    }

    std::map<fs::path, Symbol> m_included;
    std::string m_symbols;
};

} // namespace

Svg Svg::Load(const fs::path& a_file)
{
    Svg svg{a_file, ReadFile(a_file)};
    const XmlElement root = ReadXmlRoot(svg.text);
    // These names are references into svg.shape, so the reads below fill it directly; an absent
    // attribute leaves the default.
    auto& [size, border, pivot, unitsPerCell] = svg.shape;
    size = SizeOf(root);
    ReadNumbers(root, "data-slice", {&border.left, &border.top, &border.right, &border.bottom});
    ReadNumbers(root, "data-pivot", {&pivot.x, &pivot.y});
    ReadNumbers(root, "data-ppu", {&unitsPerCell});
    ReadNumbers(root, "data-density", {&svg.density});

    if (size.x <= 0 || size.y <= 0 || unitsPerCell <= 0 || svg.density <= 0)
        throw std::runtime_error("the picture needs a size, and a data-ppu and data-density above zero");
    // The limit applies after scaling: a side of 1000 units at a density of 5 makes 5000 pixels
    // and is refused.
    if (std::max(size.x, size.y) * svg.density > kMaxPixels)
        throw std::runtime_error(fmt::format("the picture is over {} pixels; lower its data-density", kMaxPixels));
    // Opposite borders may meet but not overlap: 20 on the left and 16 on the right do not fit a
    // width of 32.
    if (border.left + border.right > size.x || border.top + border.bottom > size.y)
        throw std::runtime_error("the data-slice borders are larger than the picture");

    if (svg.text.find(".svg") != std::string::npos)
        svg.text = Flattener().Flatten(a_file);
    return svg;
}

} // namespace cb::pack

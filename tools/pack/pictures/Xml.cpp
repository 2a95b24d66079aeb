/*
 * Runs a text through GLib's markup parser, whose callbacks only append to a token list, and works
 * on that list after the parser has returned. ReadXmlRoot breaks the parse off at the first start
 * tag, while RewriteXml collects the whole text, lets the caller edit each element and prints the
 * tokens again. Text is escaped as it is collected, but attribute values only as a start tag is
 * printed, so the caller edits plain values.
 */
#include "tools/pack/pictures/Xml.h"

#include <glib.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace cb::pack {

namespace {

// A start tag, an end tag or the text between two tags. They are collected before any is used, so that no exception
// has to pass through the C parser.
struct Token {
    enum class EKind { Start, End, Text } kind;
    XmlElement element;
    std::string text;
};

// With stopAtRoot set, OnStart raises an error on purpose, which Tokenize accepts as long as a
// token was collected.
struct Tokens {
    bool stopAtRoot = false;
    std::vector<Token> list;
};

std::string Escape(std::string_view a_text)
{
    // Quotes are escaped too, so a value cannot end the quoted attribute that StartTag puts it in.
    const std::unique_ptr<char, decltype(&g_free)> escaped(g_markup_escape_text(a_text.data(), std::ssize(a_text)),
                                                           g_free);
    return escaped.get();
}

void OnStart(GMarkupParseContext*, const char* a_name, const char** a_keys, const char** a_values, void* a_tokens,
             GError** a_error)
{
    auto& tokens = *static_cast<Tokens*>(a_tokens);
    XmlElement element{a_name};
    for (; *a_keys; ++a_keys, ++a_values)
        element.attributes[*a_keys] = *a_values;
    // Pushed before the error is raised, since ReadXmlRoot takes the last token for the root.
    tokens.list.push_back({Token::EKind::Start, std::move(element)});
    if (tokens.stopAtRoot)
        g_set_error_literal(a_error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "stopped");
}

void OnEnd(GMarkupParseContext*, const char*, void* a_tokens, GError**)
{
    static_cast<Tokens*>(a_tokens)->list.push_back({Token::EKind::End});
}

void OnText(GMarkupParseContext*, const char* a_text, gsize a_size, void* a_tokens, GError**)
{
    static_cast<Tokens*>(a_tokens)->list.push_back({Token::EKind::Text, {}, Escape({a_text, a_size})});
}

void Tokenize(std::string_view a_text, Tokens& a_tokens)
{
    // No passthrough callback is given, so processing instructions and the doctype are dropped
    // along with comments.
    static constexpr GMarkupParser kParser{OnStart, OnEnd, OnText};
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&kParser, G_MARKUP_TREAT_CDATA_AS_TEXT, &a_tokens, nullptr),
        g_markup_parse_context_free);
    GError* error = nullptr;
    // Only end_parse notices a text that breaks off inside an open element.
    if (g_markup_parse_context_parse(context.get(), a_text.data(), std::ssize(a_text), &error))
        g_markup_parse_context_end_parse(context.get(), &error);
    const std::unique_ptr<GError, decltype(&g_error_free)> ownedError(error, g_error_free);
    if (a_tokens.list.empty() || (error && !a_tokens.stopAtRoot))
        throw std::runtime_error(error ? error->message : "the file has no element");
}

} // namespace

std::string XmlElement::Attribute(const std::string& a_name) const
{
    const auto found = attributes.find(a_name);
    return found == attributes.end() ? "" : found->second;
}

std::string XmlElement::StartTag() const
{
    std::string tag = "<" + name;
    // The map orders the attributes by name, not as the source had them.
    for (const auto& [key, value] : attributes)
        tag += " " + key + "=\"" + Escape(value) + "\"";
    return tag + ">";
}

XmlElement ReadXmlRoot(std::string_view a_text)
{
    Tokens tokens{.stopAtRoot = true};
    Tokenize(a_text, tokens);
    return tokens.list.back().element;
}

std::string RewriteXml(std::string_view a_text, const std::function<void(XmlElement&, bool)>& a_edit)
{
    Tokens tokens;
    Tokenize(a_text, tokens);
    std::string text;
    // End tokens carry no name. The stack holds the names as edited, so a renamed element gets a
    // matching end tag, and <a/> comes out as <a></a>.
    std::vector<std::string> open;
    for (Token& token : tokens.list) {
        if (token.kind == Token::EKind::Start) {
            a_edit(token.element, open.empty());
            open.push_back(token.element.name);
            text += token.element.StartTag();
        } else if (token.kind == Token::EKind::End) {
            text += "</" + open.back() + ">";
            open.pop_back();
        } else {
            text += token.text;
        }
    }
    return text;
}

} // namespace cb::pack

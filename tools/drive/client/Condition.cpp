/*
 * Turns the words of a journey into conditions that can be tested again and again. ParseCondition
 * picks a form by the number of words and returns a function that yields an empty Obstacle when
 * the condition holds, or else a text that says what is in the way. State and clear conditions
 * look at nodes directly, while other conditions pair a Reading with a Comparison. Words are
 * consumed once, during parsing; nodes and values are looked up anew at each test, since the game
 * changes between them.
 */
#include "tools/drive/client/Condition.h"

#include "core/Core.h"
#include "core/modes/ModeManager.h"
#include "core/panels/UIManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "tools/drive/client/Sight.h"

namespace cb::drive {

namespace {

using Texts = std::vector<std::string>;

std::string ReadPreference(const std::string& a_key)
{
    // NAN serves as the default that marks a key without a number; such a key is then read as a
    // string.
    const float number = Prefs().GetFloat(a_key, NAN);
    return std::isnan(number) ? Prefs().GetString(a_key) : fmt::to_string(number);
}

// The first whole number of a text, whatever the language groups its digits with.
std::optional<std::string> FirstNumber(std::string a_text)
{
    // Separators are erased first: "Cost: 12 500" becomes "Cost:12500" and yields "12500". The
    // search resumes where it erased, so runs of separators go too.
    for (const std::string_view separator : {",", " ", "\u00a0", "\u202f"}) {
        for (size_t at = 0; (at = a_text.find(separator, at)) != a_text.npos;)
            a_text.erase(at, separator.size());
    }
    constexpr const char* kDigits = "0123456789";
    const size_t first = a_text.find_first_of(kDigits);
    if (first == a_text.npos)
        return std::nullopt;
    // When the digits reach the end of the text, the search gives npos and the length is huge;
    // substr cuts it to what is there.
    return a_text.substr(first, a_text.find_first_not_of(kDigits, first) - first);
}

// Follows the chain of base types, so a field can be asked for by the name of a base class as
// well.
bool IsOfType(const Described& a_object, std::string_view a_name)
{
    for (const TypeInfo* type = a_object.type; type; type = type->base) {
        if (type->name == a_name)
            return true;
    }
    return false;
}

void ReadField(Node& a_node, const std::string& a_aspect, Texts& a_values)
{
    // The first dot divides type from field, so "Type.a.b" asks for the field "a.b". The node
    // itself and its components are searched. Without an object of that type nothing is added,
    // which a condition can wait out, but an unknown field on a matching type fails at once.
    const size_t dot = a_aspect.find('.');
    std::vector<Described> objects{a_node.Reflect()};
    for (const auto& component : a_node.Components())
        objects.push_back(component->Reflect());
    for (const Described& object : objects) {
        if (!IsOfType(object, a_aspect.substr(0, dot)))
            continue;
        const BoundField field = object.Field(a_aspect.substr(dot + 1));
        if (!field)
            throw StepFailure("there is no field " + a_aspect);
        a_values.push_back(ToText(field.Show()));
    }
}

void ReadAspect(Node& a_node, const std::string& a_aspect, Texts& a_values)
{
    if (a_aspect == "x" || a_aspect == "y") {
        // Positions are fractions of the screen, independent of the window's size: a center at 270
        // of 1080 pixels reads as "0.2500".
        const Vec2 fraction = ScreenRectOf(a_node).Center() / Vec2(Screen::Size());
        a_values.push_back(fmt::format("{:.4f}", a_aspect == "x" ? fraction.x : fraction.y));
    } else if (a_aspect == "text" || a_aspect == "number") {
        for (const std::string& text : ShownTexts(a_node)) {
            // A text without digits adds no value to "number", so a node that shows only words
            // counts as having none.
            if (const auto value = a_aspect == "text" ? text : FirstNumber(text))
                a_values.push_back(*value);
        }
    } else {
        ReadField(a_node, a_aspect, a_values);
    }
}

Condition StateCondition(const NodeQuery& a_query, const std::string& a_state)
{
    return [=]() -> Obstacle {
        const std::vector<Node*> nodes = a_query.FindShown();
        const auto inView = std::ranges::find_if(nodes, [](Node* a_node) { return IsInView(*a_node); });
        // Comes before the test for an empty list, because a node that does not exist is hidden
        // too. One that is merely out of view also counts as hidden.
        if (a_state == "hidden")
            return inView == nodes.end() ? Obstacle() : (*inView)->Path() + " is shown";
        if (nodes.empty())
            return a_query.DescribeAbsence();
        if (a_state == "shown")
            return inView == nodes.end() ? nodes.front()->Path() + " is out of view" : Obstacle();

        const bool isPressable =
            std::ranges::any_of(nodes, [](Node* a_node) { return FindReach(*a_node).point.has_value(); });
        // Covers both remaining states. For "pressable", one node within reach is enough; for
        // "blocked", both sides are false when no node is within reach, so the condition holds.
        if (isPressable == (a_state == "pressable"))
            return {};
        return isPressable ? a_query.Path() + " can be pressed" : FindReach(*nodes.front()).obstacle;
    };
}

// Whether the shown matches of one query keep off those of another, as a guide must keep off what it points at.
Condition ClearCondition(const NodeQuery& a_query, const NodeQuery& a_other)
{
    return [=]() -> Obstacle {
        // The other query must match something, or the condition waits. If the first query matches
        // nothing, nothing can cover, and the condition holds.
        const std::vector<Node*> others = a_other.FindShown();
        if (others.empty())
            return a_other.DescribeAbsence();
        // Only what lies on the screen can cover or be covered.
        const Rect screen{Vec2(0), Vec2(Screen::Size())};
        for (Node* node : a_query.FindShown()) {
            const Rect rect = ScreenRectOf(*node).Intersection(screen);
            for (Node* other : others) {
                const Rect otherRect = ScreenRectOf(*other).Intersection(screen);
                if (rect.Overlaps(otherRect))
                    return fmt::format("{} ({:.0f},{:.0f} to {:.0f},{:.0f}) covers {} ({:.0f},{:.0f} to {:.0f},{:.0f})",
                                       node->Path(), rect.min.x, rect.min.y, rect.max.x, rect.max.y, other->Path(),
                                       otherRect.min.x, otherRect.min.y, otherRect.max.x, otherRect.max.y);
            }
        }
        return {};
    };
}

} // namespace

// Takes the words that name the source and stores a function that reads it later. Words after
// them, such as a comparison, stay for the caller.
Reading::Reading(Words& a_words, const Session& a_session)
{
    if (a_words.TakeIf("pref")) {
        m_values = [key = a_words.Take("the preference's key")] { return Texts{ReadPreference(key)}; };
    } else if (a_words.TakeIf("file")) {
        const auto file = Storage::Current().folders.data / a_words.Take("the file's name");
        // A missing file reads as an empty text, so it still gives one value to compare.
        m_values = [file] { return Texts{ReadFileIfPresent(file).value_or("")}; };
    } else if (a_words.TakeIf("clipboard")) {
        m_values = [] { return Texts{Platform::Clipboard()}; };
    } else if (a_words.TakeIf("panels")) {
        m_values = [isShown = a_words.TakeIf("shown")] {
            const Core& core = Core::Instance();
            const ModeManager* modes = core.modeManager;
            // While the mode is changing there is no list to trust, so the reading has no values
            // and a condition waits.
            const AbstractMode* mode = modes && !modes->IsChanging() ? modes->CurrentMode() : nullptr;
            if (!mode)
                return Texts{};
            std::vector<std::string> names;
            for (const std::string& name : mode->panelsToLoad) {
                // With "shown", a panel has to exist and be displayed; without it, each name that
                // the mode loads is listed, loaded or not.
                if (const UIPanel* panel = core.uiManager->FindPanel(name); !isShown || (panel && panel->isDisplay))
                    names.push_back(name);
            }
            return Texts{fmt::to_string(fmt::join(names, ","))};
        };
    } else if (a_words.TakeIf("url")) {
        // The session is held by reference and has to outlive this reading and any condition made
        // from it.
        m_values = [&a_session] { return Texts{a_session.LastOpenedUrl()}; };
    } else {
        m_query.emplace(a_words.Take("a node"));
        m_aspect = a_words.IsEmpty() ? "text" : a_words.Take("");
        // A mistyped aspect fails here, during parsing, instead of being waited for until time
        // runs out. A name with a dot is left for ReadField to judge.
        if (m_aspect.find('.') == m_aspect.npos &&
            !std::set<std::string>{"text", "number", "count", "x", "y"}.contains(m_aspect))
            throw StepFailure("a node has no '" + m_aspect + "'");
        // Captures copies instead of the members, because a Reading is itself copied into a
        // condition and a captured "this" would then point at the old object.
        m_values = [query = *m_query, aspect = m_aspect] {
            const std::vector<Node*> nodes = query.FindShown();
            // Gives one value even for no nodes, "0", so a count can be compared with zero.
            if (aspect == "count")
                return Texts{std::to_string(nodes.size())};
            Texts values;
            for (Node* node : nodes)
                ReadAspect(*node, aspect, values);
            return values;
        };
    }
}

std::string Reading::DescribeAbsence() const
{
    // Of the readings without a node, "panels" is the one that can come back empty, hence this
    // text.
    if (!m_query)
        return "the game is between two modes";
    const NodeQuery& query = *m_query;
    return query.FindShown().empty() ? query.DescribeAbsence() : fmt::format("{} has no {}", query.Path(), m_aspect);
}

Condition ParseCondition(Words& a_words, const Session& a_session)
{
    // "Shop" alone means "Shop shown". Two words ending in a known state and three words around
    // "clear" have forms of their own; anything else is a reading followed by a comparison.
    const Texts words = a_words.Rest();
    if (words.size() == 1)
        return StateCondition(NodeQuery(a_words.Take("")), "shown");
    if (words.size() == 2 && std::set<std::string>{"shown", "hidden", "pressable", "blocked"}.contains(words[1])) {
        const NodeQuery query(a_words.Take(""));
        return StateCondition(query, a_words.Take(""));
    }

    if (words.size() == 3 && words[1] == "clear") {
        // Named before the other query is built, which fixes the order in which the words are
        // taken.
        const NodeQuery query(a_words.Take(""));
        a_words.Take("");
        return ClearCondition(query, NodeQuery(a_words.Take("")));
    }

    const Reading reading(a_words, a_session);
    const Comparison comparison(a_words);
    a_words.ExpectEnd();
    return [=]() -> Obstacle {
        const Texts values = reading.Values();
        // Has to come before the comparison: all_of is true for an empty list, so a negative
        // comparison would hold for a node that is absent.
        if (values.empty())
            return reading.DescribeAbsence();
        const auto holds = [&](const std::string& a_value) { return comparison.HoldsFor(a_value); };
        // For the values "3" and "5", being equal to 5 holds because one value matches, while a
        // negative comparison with 5 fails because it must hold for both.
        if (comparison.IsNegative() ? std::ranges::all_of(values, holds) : std::ranges::any_of(values, holds))
            return {};
        return fmt::format("it is \"{:.400}\"", fmt::to_string(fmt::join(values, "\", \"")));
    };
}

} // namespace cb::drive

/*
 * Carries out one line of a journey inside the client. Run looks up the first word in a table and
 * hands the remaining words to that method, which takes what it needs; words left over are an
 * error. Pointer and keyboard work goes through m_hand, while waiting and the passing of frames go
 * through m_session. Failures travel as StepFailure, and a value that was read travels back
 * through m_read.
 */
#include "tools/drive/client/Commands.h"

#include "app/Settings.h"
#include "core/Core.h"
#include "core/EventManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/panels/UIManager.h"
#include "engine/Application.h"
#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "tools/drive/client/Sight.h"

#include <utility>

namespace cb::drive {

namespace {

constexpr double kHoldSeconds = 1.2;
constexpr double kRestSeconds = 0.25; // before a drop, so that nothing is thrown
constexpr double kShotDelay = 0.6;    // for opening animations to end

} // namespace

// Takes its words by value, since the methods consume them. If calls it again for the command
// after "then", so the checks below also run for that inner command.
std::string Commands::Run(Words a_words)
{
    // "wait" and "expect" are two names for the same method.
    static const std::map<std::string, void (Commands::*)(Words&)> kCommands{
        {"tap", &Commands::Tap},       {"poke", &Commands::Poke},         {"hold", &Commands::Hold},
        {"press", &Commands::Press},   {"move", &Commands::Move},         {"release", &Commands::Release},
        {"drag", &Commands::Drag},     {"fling", &Commands::Fling},       {"scroll", &Commands::Scroll},
        {"reveal", &Commands::Reveal}, {"type", &Commands::Type},         {"key", &Commands::Key},
        {"wait", &Commands::Wait},     {"expect", &Commands::Wait},       {"keep", &Commands::Keep},
        {"if", &Commands::If},         {"pass", &Commands::Pass},         {"pace", &Commands::Pace},
        {"read", &Commands::Read},     {"tree", &Commands::Tree},         {"shot", &Commands::Shot},
        {"fits", &Commands::Fits},     {"pause", &Commands::Pause},       {"resume", &Commands::Resume},
        {"resize", &Commands::Resize}, {"language", &Commands::Language}, {"open", &Commands::Open},
        {"close", &Commands::Close},   {"call", &Commands::Call},         {"event", &Commands::Event},
        {"survey", &Commands::Survey},
    };
    const std::string name = a_words.Take("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end())
        throw StepFailure("there is no command '" + name + "'");
    (this->*command->second)(a_words);
    // A method has to take all its words, or a correct command with one word too many fails here,
    // after it has been carried out.
    a_words.ExpectEnd();

    m_session.CheckLog();
    for (const std::string& key : FindRawKeys())
        m_session.Complain(key);
    // Empties m_read as it returns it, so that a later command does not report an old value.
    return std::exchange(m_read, {});
}

void Commands::Tap(Words& a_words)
{
    // The split removes the condition from a_words, which leaves the node for the tap.
    if (std::optional<Words> until = a_words.SplitAt("until"))
        m_hand.TapUntil(NodeQuery(a_words.Take("a node")), ParseCondition(*until, m_session));
    else
        m_hand.Tap(m_hand.Aim(a_words));
}

void Commands::Poke(Words& a_words)
{
    m_hand.Tap(m_hand.Locate(a_words));
}

void Commands::Hold(Words& a_words)
{
    m_hand.Press(m_hand.Aim(a_words));
    // "hold NODE" lasts 1.2 seconds and "hold NODE 3" lasts 3. Frames are played meanwhile, so the
    // game sees the pointer stay down.
    m_session.Pass(a_words.IsEmpty() ? kHoldSeconds : a_words.TakeNumber("the seconds"));
    m_hand.Release();
}

void Commands::Press(Words& a_words)
{
    m_hand.Press(m_hand.Aim(a_words));
}

void Commands::Move(Words& a_words)
{
    a_words.TakeIf("to");
    m_hand.MoveTo(m_hand.Locate(a_words));
}

void Commands::Release(Words&)
{
    m_hand.Release();
}

// Shared by Drag and Fling, and returns with the pointer still down: the caller has to release it.
// Drag rests for 0.25 seconds first, Fling lets go at once.
void Commands::PressAndMove(Words& a_words)
{
    const Vec2 from = m_hand.Aim(a_words);
    if (!a_words.TakeIf("to"))
        throw StepFailure("the line lacks 'to'");
    // Found before the press: waiting with the pointer down would make it a long press.
    const Vec2 to = m_hand.Locate(a_words);
    m_hand.Press(from);
    m_hand.MoveTo(to);
}

void Commands::Drag(Words& a_words)
{
    PressAndMove(a_words);
    m_session.Pass(kRestSeconds);
    m_hand.Release();
}

void Commands::Fling(Words& a_words)
{
    PressAndMove(a_words);
    m_hand.Release();
}

void Commands::Scroll(Words& a_words)
{
    // Taken in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and the point's words come before the notches.
    const Vec2 point = m_hand.Locate(a_words);
    m_hand.TurnWheel(point, static_cast<float>(a_words.TakeNumber("the notches")));
}

void Commands::Reveal(Words& a_words)
{
    m_hand.Reveal(NodeQuery(a_words.Take("a node")));
}

void Commands::Type(Words& a_words)
{
    // Several words mean that a node comes first: it is tapped, and its old text selected and
    // erased. A single word is typed as it is, without a tap, into whatever has the focus.
    if (a_words.Rest().size() > 1) {
        m_hand.Tap(m_hand.Aim(a_words));
        m_hand.StrikeKey("ctrl+a");
        m_hand.StrikeKey("backspace");
    }
    m_hand.Type(a_words.Take("the text"));
}

void Commands::Key(Words& a_words)
{
    m_hand.StrikeKey(a_words.Take("the key"));
}

void Commands::Wait(Words& a_words)
{
    m_session.Await(ParseCondition(a_words, m_session));
}

void Commands::Keep(Words& a_words)
{
    const double end = Time::RealSeconds() + a_words.TakeNumber("the seconds");
    const Condition condition = ParseCondition(a_words, m_session);
    // The condition is tested before the time, so "keep 0 ..." still tests it once. The first
    // obstacle ends the command with a failure, where Wait would go on waiting.
    do {
        if (const Obstacle obstacle = condition())
            throw StepFailure(*obstacle);
        m_session.Step();
    } while (Time::RealSeconds() < end);
}

void Commands::If(Words& a_words)
{
    std::optional<Words> command = a_words.SplitAt("then");
    if (!command)
        throw StepFailure("the line lacks 'then'");
    // The condition is evaluated once, without waiting. An empty Obstacle means that it holds;
    // otherwise the command is skipped and the line still succeeds.
    if (!ParseCondition(a_words, m_session)())
        Run(std::move(*command));
}

void Commands::Pass(Words& a_words)
{
    m_session.Pass(a_words.TakeNumber("the seconds"));
}

void Commands::Pace(Words& a_words)
{
    // Both words are tried in turn, so anything else, or nothing, is refused instead of falling
    // back to a default.
    const bool isFast = a_words.TakeIf("fast");
    if (!isFast && !a_words.TakeIf("real"))
        throw StepFailure("the pace is 'fast' or 'real'");
    m_session.SetHurries(isFast);
}

void Commands::Read(Words& a_words)
{
    const Reading reading(a_words, m_session);
    // Waits until the reading has a value, then evaluates it again and keeps the first. With
    // several matching nodes, the others are ignored.
    m_session.Await([&] { return reading.Values().empty() ? reading.DescribeAbsence() : Obstacle(); });
    m_read = reading.Values().front();
}

// Waits for a shown match and returns the first. The reference is meant for immediate use: once
// further frames are played, the game may destroy the node.
Node& Commands::AwaitNode(Words& a_words)
{
    const NodeQuery query(a_words.Take("a node"));
    m_session.Await([&] { return query.FindShown().empty() ? query.DescribeAbsence() : Obstacle(); });
    return *query.FindShown().front();
}

void Commands::Tree(Words& a_words)
{
    const ETreeDetail detail = a_words.TakeIf("full") ? ETreeDetail::Full : ETreeDetail::Brief;
    // Without a node, the whole stage is described.
    fmt::print("{}", DescribeTree(a_words.IsEmpty() ? Stage::Current().Root() : AwaitNode(a_words), detail));
}

void Commands::Shot(Words& a_words)
{
    const std::string name = a_words.Take("the picture's name");
    // The delay of 0.6 seconds is skipped with "now", for a picture of something in motion.
    if (!a_words.TakeIf("now"))
        m_session.Pass(kShotDelay);
    fmt::print("shot {}\n", m_session.SaveShot(name));
    // Overflows are merely printed below the picture here; Fits turns them into a failure.
    for (const std::string& overflow : FindOverflows())
        fmt::print("  {}\n", overflow);
}

void Commands::Fits(Words&)
{
    m_session.Step();
    if (const std::vector<std::string> overflows = FindOverflows(); !overflows.empty())
        throw StepFailure(fmt::to_string(fmt::join(overflows, "\n  ")));
}

void Commands::Pause(Words&)
{
    Application::Current().SetPaused(true);
}

void Commands::Resume(Words&)
{
    Application::Current().SetPaused(false);
    m_session.Step();
}

void Commands::Resize(Words& a_words)
{
    Application::Current().Resize(ParseWindowSize(a_words.Take("the size")));
    m_session.Step();
}

void Commands::Language(Words& a_words)
{
    const bool isFrench = a_words.TakeIf("fr");
    if (!isFrench && !a_words.TakeIf("en"))
        throw StepFailure("the language is 'en' or 'fr'");
    LocalizationManager::Instance().LoadBuiltInLanguage(isFrench ? ELanguage::French : ELanguage::English);
    m_session.Step();
}

void Commands::Open(Words& a_words)
{
    const std::string name = a_words.Take("the panel's name");
    const Core& core = Core::Instance();
    // The game has to be running before the panel is looked up, as the lines below use uiManager
    // without a test for null.
    m_session.Await([&] { return core.appState == Core::EAppState::Running ? Obstacle() : "the game is not running"; });
    // Loaded only if it is not there yet, so opening a panel twice does not load it twice.
    if (!core.uiManager->FindPanel(name))
        core.uiManager->LoadPanel(name);
    if (!core.uiManager->DisplayPanel(name))
        throw StepFailure("there is no panel " + name);
    m_session.Step();
}

void Commands::Close(Words& a_words)
{
    Core::Instance().uiManager->HidePanel(a_words.Take("the panel's name"));
    m_session.Step();
}

// Waits for a panel to be shown, gathers its controls, then collects faults of three kinds:
// overflowing texts, a panel without any picture or text, and controls out of reach. The faults
// are reported together at the end, so one run shows them all.
void Commands::Survey(Words& a_words)
{
    const std::string name = a_words.Take("the panel's name");
    const Core& core = Core::Instance();
    m_session.Await([&] {
        const UIPanel* panel = core.uiManager ? core.uiManager->FindPanel(name) : nullptr;
        return panel && panel->isDisplay && panel->GetNode().IsActive() ? Obstacle() : name + " is not shown";
    });
    // Lets opening animations end, because positions measured during one would be wrong.
    m_session.Pass(kShotDelay);
    // Looked up again, since frames have passed since the wait and the earlier pointer may be
    // stale.
    Node& root = Require(core.uiManager->FindPanel(name)).GetNode();

    // What the player needs here: the shown controls that call the panel's own actions.
    std::vector<Ref<Node>> controls;
    // A control counts when its handler targets the panel's root node. Buttons wired to something
    // else are left to the survey of whatever they belong to.
    const auto isNeeded = [&](const Node& a_node) {
        const Button* button = a_node.Get<Button>();
        const Toggle* toggle = a_node.Get<Toggle>();
        return (button && button->onClick.Targets(root)) || (toggle && toggle->onChange.Targets(root));
    };
    // The root is tested apart, because the walk visits what lies below it.
    if (isNeeded(root))
        controls.emplace_back(&root);
    ForEachShownBelow(root, [&](Node& a_node, int) {
        if (isNeeded(a_node))
            controls.emplace_back(&a_node);
    });

    // A layer over the whole screen, such as a menu's backdrop, leaves nothing below it to press for now.
    const UiSystem& ui = UiSystem::Current();
    // True if the control's center hits a node outside the control that spans the screen. On a
    // screen of 1080 by 1920, that node has to contain both (1, 1) and (1079, 1919); the margin of
    // one pixel allows for rounding at the edges.
    const auto isBehindLayer = [&](Node& a_control) {
        const Node* hit = ui.HitTest(UiSystem::ShownRect(a_control).Center());
        const Rect cover = hit ? ScreenRectOf(*hit) : Rect{};
        return hit && !a_control.Contains(*hit) && cover.Contains(Vec2(1)) &&
               cover.Contains(Vec2(Screen::Size()) - 1.0f);
    };
    std::vector<std::string> faults = FindOverflows();
    bool showsAnything = false;
    ForEachShownBelow(root, [&](Node& a_node, int) {
        showsAnything = showsAnything || ((a_node.Get<Image>() || a_node.Get<Text>()) && UiSystem::IsShown(a_node));
    });
    if (!showsAnything)
        faults.push_back(name + " shows nothing");
    // The controls were gathered before any scrolling. Reveal can let the game run on, so the
    // reference is tested again after it.
    for (const Ref<Node>& control : controls) {
        // Scrolling is tried for a control that cannot be pressed where it is and has a ScrollView
        // above it. It counts as a fault if it is still out of reach afterwards and no layer
        // explains that.
        if (control && !ui.FindPressPoint(*control) && control->GetInParents<ScrollView>())
            m_hand.Reveal(*control);
        if (control && !ui.FindPressPoint(*control) && !isBehindLayer(*control))
            faults.push_back("cannot be pressed: " + FindReach(*control).obstacle);
    }
    if (!faults.empty())
        throw StepFailure(fmt::to_string(fmt::join(faults, "\n  ")));
    fmt::print("survey {}: {} controls within reach\n", name, controls.size());
}

void Commands::Call(Words& a_words)
{
    Node& node = AwaitNode(a_words);
    const std::string action = a_words.Take("the action");
    // The argument is optional: without a further word, the action gets an empty Value.
    if (!node.CallAction(action, a_words.IsEmpty() ? Value() : FromText(a_words.Take(""))))
        throw StepFailure(node.Path() + " has no action " + action);
    m_session.Step();
}

void Commands::Event(Words& a_words)
{
    Core::Instance().eventManager->FireEvent(a_words.Take("the event's name"));
    m_session.Step();
}

} // namespace cb::drive

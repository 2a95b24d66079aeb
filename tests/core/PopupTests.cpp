#include "core/localization/LocalizedText.h"
#include "core/panels/UIManager.h"
#include "core/popups/FloatingMessage.h"
#include "core/popups/PopOver.h"
#include "core/popups/PopUpPanel.h"
#include "core/startup/MaintenancePanel.h"
#include "core/widgets/UIRate.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Text.h"
#include "tests/support/GameTest.h"

namespace cb {
namespace {

using EResponse = PopUpPanel::EResponse;

struct PopupTest : GameTest {
    void SetUp() override { StartOffline(); }

    static std::vector<FloatingMessage*> Messages()
    {
        std::vector<FloatingMessage*> messages = NodeAt("MessagePanel").GetAllInChildren<FloatingMessage>();
        std::erase_if(messages, [](const FloatingMessage* a_message) { return !a_message->IsRunning(); });
        return messages;
    }
};

TEST_F(PopupTest, AnAnswerRunsOnceAndMayAskTheNextQuestion)
{
    PopUpPanel& popup = *core().popupPanel;
    std::vector<EResponse> answers;
    popup.OnPopupResponse = {
        *this, [&](EResponse a_first) {
            answers.push_back(a_first);
            popup.OnPopupResponse = {*this, [&](EResponse a_second) { answers.push_back(a_second); }};
            popup.DisplayPopup("", "KEY_GENERIC_ERROR_UPDATE_APP", {}, 400, 150, PopUpPanel::EIcon::NetError, "",
                               "KEY_GENERIC_NO");
        }};
    popup.DisplayPopup("", "", {}, 600, 300, PopUpPanel::EIcon::None, "KEY_GENERIC_YES", "KEY_GENERIC_NO");
    EXPECT_EQ(popup.cancelButtonTrsf->X(), 130);
    Tap("Popup/Valid");

    EXPECT_EQ(popup.cancelButtonTrsf->X(), 0);
    EXPECT_FALSE(popup.message->TextComponent().Overflows());
    Pass(0.3);
    Tap("Popup/Cancel");
    popup.PopupAction(EResponse::Close);
    EXPECT_EQ(answers, (std::vector{EResponse::Valid, EResponse::Cancel}));
    EXPECT_FALSE(popup.popupContainer->IsActive());
}

TEST_F(PopupTest, TheFrameIsAsWideAsAskedAndWhatItHoldsFitsInside)
{
    PopUpPanel& popup = *core().popupPanel;
    struct Case {
        int width;
        int height;
        const char* validKey;
        const char* cancelKey;
    };
    // The sizes that the game asks for.
    for (const Case& asked :
         {Case{400, 300, "KEY_GENERIC_RETRY", "KEY_GENERIC_CANCEL"}, Case{400, 200, "", ""}, Case{500, 150, "", ""},
          Case{600, 300, "KEY_GENERIC_YES", "KEY_GENERIC_NO"}, Case{600, 400, "KEY_GENERIC_YES", "KEY_GENERIC_NO"},
          Case{700, 300, "KEY_GENERIC_OK", ""}, Case{700, 400, "KEY_GENERIC_YES", "KEY_GENERIC_NO"}}) {
        SCOPED_TRACE(testing::Message() << asked.width << " x " << asked.height);
        popup.DisplayPopup("KEY_GENERIC_NETWORK_ERROR", "KEY_GENERIC_ERROR_UPDATE_APP", {}, asked.width, asked.height,
                           PopUpPanel::EIcon::None, asked.validKey, asked.cancelKey);
        Step();
        EXPECT_EQ(popup.popupTrsf->Width(), asked.width);
        EXPECT_GE(popup.popupTrsf->Height(), asked.height);
        EXPECT_FALSE(popup.message->TextComponent().Overflows());
        EXPECT_LT(popup.titleRibbon->ScreenRect().max.x, AnchoredRect::Of(NodeAt("Popup/Close")).ScreenRect().min.x);

        const Rect room = AnchoredRect::Of(*popup.buttons).ScreenRect();
        for (const auto& [button, label] : {std::pair{popup.validButtonTrsf, popup.validButtonText},
                                            std::pair{popup.cancelButtonTrsf, popup.cancelButtonText}}) {
            if (!button->GetNode().IsActive())
                continue;
            EXPECT_GE(button->ScreenRect().min.x, room.min.x - 0.5f);
            EXPECT_LE(button->ScreenRect().max.x, room.max.x + 0.5f);
            EXPECT_FALSE(label->TextComponent().Overflows());
        }
        if (*asked.validKey && *asked.cancelKey) {
            EXPECT_LT(popup.validButtonTrsf->ScreenRect().max.x, popup.cancelButtonTrsf->ScreenRect().min.x);
            if (asked.width >= 600) {
                EXPECT_EQ(popup.cancelButtonTrsf->X(), 130);
            }
        }
        popup.PopupAction(EResponse::Close);
    }
}

TEST_F(PopupTest, MessagesStackAndARepeatedOneStays)
{
    core().uiManager->LoadPanel("MessagePanel");
    MessageManager& manager = *core().messageManager;
    for (const char* text : {"a", "b", "c", "a"})
        manager.DisplayMessage(text, 1);
    const std::vector<FloatingMessage*> messages = Messages();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_GT(messages[0]->Height(), 0);
    EXPECT_EQ(messages[0]->offset.y, 2 * messages[0]->Height());
    EXPECT_EQ(messages[2]->offset.y, 0);

    // All three have begun to leave.
    Pass(1.15);
    manager.DisplayMessage("b", 2);
    Pass(1.5);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0]->Message(), "b");
    Pass(1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(MessageManager::ParseMessageStyle(200), MessageManager::EMessageStyle::Normal);
}

TEST_F(PopupTest, ADialogShownAgainWhileItLeavesStays)
{
    UIManager& ui = *core().uiManager;
    ui.LoadPanel("FeedbackPanel");
    const Node& node = ui.DisplayPanel("FeedbackPanel")->GetNode();
    Pass(0.4);
    Tap("Clarity/Star_2");
    EXPECT_EQ(NodeAt("Clarity").Get<UIRate>()->GetValue(), 2);

    ui.HidePanel("FeedbackPanel");
    Pass(0.2);
    EXPECT_TRUE(node.IsActive());
    ui.DisplayPanel("FeedbackPanel");
    Pass(0.5);
    EXPECT_TRUE(node.IsActive());
    EXPECT_EQ(NodeAt("Clarity").Get<UIRate>()->GetValue(), 5);
    Tap("FeedbackPanel/Done");
    Pass(0.4);
    EXPECT_FALSE(node.IsActive());
}

TEST_F(PopupTest, APopOverIsClosedByTheTapAfterTheOneThatOpenedIt)
{
    Build(R"({"name": "Hint", "Button": {"onClick": "$Bubble.PopOverClick"},
              "children": [{"name": "Bubble", "scale": 0, "PopOver": {"animType": "Scale"}}]})");
    Tap("Hint");
    Pass(0.5);
    EXPECT_EQ(NodeAt("Hint/Bubble").Scale().x, 1);
    Tap("Hint");
    Pass(0.5);
    EXPECT_EQ(NodeAt("Hint/Bubble").Scale().x, 0);
}

TEST_F(PopupTest, APlannedMaintenanceCountsDownAndThenBlocksTheGame)
{
    core().uiManager->RegisterPanel(
        *Build(R"({"name": "MainMenuTabPanel", "UIPanel": {"isPermanent": true}, "children": [
        {"name": "Warning", "active": false, "MaintenancePopOver": {"maintenanceText": "$Time", "popover": "$Time"},
         "children": [{"name": "Time", "Text": {}, "ClipPlayer": {"clip": "Clip_Appear"}, "AnimatedPopOver": {"anim": "$."}}]}
    ]})")
             .Get<UIPanel>());
    MaintenancePanel& maintenance = *core().maintenancePanel;
    maintenance.SetMaintenanceTime("Sun, 06 Nov 1994 08:49:37 GMT", "soon");
    EXPECT_FALSE(maintenance.IsMaintenancePlanned());

    maintenance.SetMaintenanceTime("Sun, 06 Nov 1994 08:49:37 GMT", "1994-11-06T08:49:40Z");
    Pass(1.5);
    EXPECT_TRUE(NodeAt("Warning/Time").IsActiveInTree());
    EXPECT_EQ(TextAt("Warning/Time"), "Maintenance starts in 00:00:01");
    EXPECT_FALSE(maintenance.IsRunning());
    Pass(1.6);
    EXPECT_TRUE(maintenance.IsRunning());

    maintenance.SetMaintenanceActive(false);
    Pass(0.1);
    EXPECT_FALSE(maintenance.IsRunning() || NodeAt("Warning").IsActive());
}

} // namespace

} // namespace cb

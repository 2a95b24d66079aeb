/*
 * Fills the headquarters channel past its limit and checks that the oldest line is reused.
 */
#include "engine/ui/Text.h"
#include "screens/menu/preview/QGPanel.h"
#include "tests/screens/menu/MenuTest.h"

namespace cb {
namespace {

using Headquarters = MenuTest;

TEST_F(Headquarters, TheTwentySixthMessageTakesTheLineOfTheFirst)
{
    auto& panel = Open<QGPanel>("QGPanel");
    const Node& channel = *panel.chanContainerTrsf;
    panel.SubmitMessage("1");
    const Node* first = channel.Children().back().get();
    // With 25 lines shown, message 26 makes no new node: the first one moves to the end and takes
    // the new text, hence the comparison of addresses.
    for (int number = 2; number <= 26; ++number)
        panel.SubmitMessage(std::to_string(number));
    EXPECT_EQ(CountShown(channel, "Message"), 25);
    EXPECT_EQ(channel.Children().back().get(), first);
    EXPECT_EQ(PlainText(first->Get<ChanLine>()->msgText->GetText()), "26");
}

} // namespace
} // namespace cb

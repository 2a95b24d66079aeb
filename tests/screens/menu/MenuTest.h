// A fixture for the menu's screens, with every manager and no server.
#pragma once

#include "app/Managers.h"
#include "core/content/AssetLoader.h"
#include "core/panels/UIManager.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/ui/Text.h"
#include "playerdata/TempStorage.h"
#include "tests/support/GameTest.h"

namespace cb {

class MenuTest : public GameTest {
protected:
    MenuTest() { StartOffline(AddManagers); }

    static TempStorage& storage() { return *core().tempStorage; }

    template <class Panel>
    static Panel& Open(std::string_view a_name)
    {
        core().uiManager->LoadPanel(a_name);
        core().uiManager->DisplayPanel(a_name);
        return Require(core().uiManager->GetPanel<Panel>(a_name));
    }

    // A copy of a template that is no panel.
    template <class Widget>
    Widget& Place(std::string_view a_name)
    {
        const auto source = core().assetLoader->GetAssetFromBundle<NodeTemplate>(a_name, "scenes");
        return source->Instantiate<Widget>(&Build(R"({"name": "Holder"})"));
    }

    static bool Shows(std::string_view a_path, const std::string& a_text)
    {
        return std::ranges::count(NodeAt(a_path).GetAllInChildren<Text>(), a_text, &Text::GetText) > 0;
    }

    // Nodes that are shown, by name.
    static int CountShown(const Node& a_parent, std::string_view a_name)
    {
        return static_cast<int>(std::ranges::count_if(a_parent.Children(), [a_name](const auto& a_child) {
            return a_child->IsActive() && a_child->Name().starts_with(a_name);
        }));
    }
};

} // namespace cb

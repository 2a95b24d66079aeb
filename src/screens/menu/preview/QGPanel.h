// A prototype of a headquarters, which no screen opens: a message channel on this device, and a yard of plots.
#pragma once

#include "core/panels/UIPanel.h"
#include "screens/menu/preview/QGLines.h"

#include <array>

namespace cb {

class ChanLine;
class InputField;
class QGButtonLine;
class QGInfoLine;

class QGPanel : public UIPanel {
public:
    static void Describe(Type<QGPanel>& a_type);

    void OnDisplay() override;
    void OnHide() override;

    // By the name of the tab's node, which lies beside the current one.
    void ChangeTab(std::string_view a_tabName);
    void DisplayPopup(bool a_value) { qgPopup->SetActive(a_value); }

    QGButtonLine& AddQgButtonLine() { return m_qgList.Next(*buttonLineTemplate, *qgContainerTrsf); }
    void QGButtonClicked(const QGButton& a_button);
    void DisplayQgInfoLine(int a_index);

    void SubmitMessage(const std::string& a_text);
    void DisplayMessage(const std::string& a_name, const std::string& a_text);

    Ref<Node> qgPopup;
    Ref<Node> currentTab;
    Ref<Node> chanContainerTrsf;
    Ref<ChanLine> messageTemplate;
    Ref<InputField> msgInputField;
    Ref<Node> qgContainerTrsf;
    Ref<QGButtonLine> buttonLineTemplate;
    Ref<QGInfoLine> infoLine;

private:
    // Once it is full, the oldest line is used again.
    template <class Line>
    class Ring {
    public:
        // Shown, and last in the container.
        Line& Next(const Line& a_template, Node& a_container)
        {
            Ref<Line>& line = m_lines[m_cursor];
            m_cursor = (m_cursor + 1) % m_lines.size();
            if (!line)
                line = &Instantiate(a_template, &a_container);
            line->SetActive(true);
            line->GetNode().MoveToLast();
            return *line;
        }

    private:
        std::array<Ref<Line>, 25> m_lines;
        size_t m_cursor = 0;
    };

    Ring<ChanLine> m_chanList;
    Ring<QGButtonLine> m_qgList;
};

} // namespace cb

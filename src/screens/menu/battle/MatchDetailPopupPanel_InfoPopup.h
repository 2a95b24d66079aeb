// A short form of a match's information: its description and its entries.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/records/MatchRecords.h"

namespace cb {

class AnchoredRect;
class LocalizedText;
class MatchInfoDisplayer_InfoItem;

class MatchDetailPopupPanel_InfoPopup : public Component {
public:
    static void Describe(Type<MatchDetailPopupPanel_InfoPopup>& a_type);

    void SetData(const MatchRecord& a_matchData);

    Ref<AnchoredRect> contentRtrsf;
    Ref<LocalizedText> extraInfoText;
    std::vector<Ref<MatchInfoDisplayer_InfoItem>> infoItems;
};

} // namespace cb

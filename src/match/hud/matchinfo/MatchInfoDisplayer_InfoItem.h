// One information entry of a match: two tinted icons, a title and a sentence.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "playerdata/records/MatchRecords.h"

#include <span>

namespace cb {

class Image;
class Text;

class MatchInfoDisplayer_InfoItem : public Component {
public:
    static void Describe(Type<MatchInfoDisplayer_InfoItem>& a_type);

    // Shows the entries of one location in order, while there are slots, and hides the slots that are left.
    static void Fill(std::span<const Ref<MatchInfoDisplayer_InfoItem>> a_slots,
                     std::span<const MatchRecord::Info> a_entries, std::string_view a_location);
    // White for an unknown name.
    static Color ParseColor(std::string_view a_name);

    void DisplayInfo(const MatchRecord::Info& a_entry);
    void Hide() { SetActive(false); }

    Ref<Image> icon;
    Ref<Image> secondIcon;
    Ref<Text> infoText;
};

} // namespace cb

// What a chest may give, added up from its rewards for the preview.
#pragma once

#include "playerdata/records/CardRecords.h"
#include "playerdata/records/RewardRecords.h"

#include <map>
#include <optional>
#include <span>

namespace cb {

struct ChestContents {
    struct Range {
        // "5" or "3-6". What is not a number counts as 0.
        static Range Parse(std::string_view a_text);
        void Sum(const Range& a_other);
        // "x5" or "3-6"
        std::string ToText() const;

        int64_t min = 0;
        int64_t max = 0;
    };

    explicit ChestContents(std::span<const RewardContent> a_rewards);

    std::optional<Range> thunes;
    std::optional<Range> mojo;
    Range totalPieces;
    std::map<ERarity, Range> piecesByRarity; // Only those that are certain.
    std::vector<std::string> cardPool;       // The player's pool, then the chest's own cards.

private:
    void AddCardPieces(const RewardContent& a_content);
};

} // namespace cb

/*
 * Applies a reward payload to the player's data and records what the screens must still show.
 * TreatGains first writes the up-to-date totals, if given, then builds a GainRules whose options
 * say whether to announce and whether amounts are already counted. GainRules parses each gain's
 * type and passes its text value to the handler for that type, which changes the manager concerned
 * or leaves a note in TempStorage. A chest holds a nested list of gains, which goes through a
 * second GainRules.
 */
#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "core/panels/UIManager.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "playerdata/Announce.h"
#include "playerdata/Saturating.h"
#include "playerdata/TempStorage.h"
#include "playerdata/api/RequestSender.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/shop/ShopManager.h"
#include "playerdata/timeline/TimelineManager.h"
#include "playerdata/views/CollectionViews.h"

namespace cb {
namespace {

// Applies the gains of one payload, each to the manager it concerns.
class GainRules {
public:
    struct Options {
        bool silent = false;    // As the caller asks.
        bool hasOrigin = false; // A payload of no known origin is silent too.
        bool inTotals = false;  // The server's totals count these amounts already.
        // The origin under which rewards are held for display. None leaves currencies and tickets
        // unrecorded, though new cards and frames are still noted as unseen.
        EGainOrigin shownAs = EGainOrigin::None;
    };

    explicit GainRules(const Options& a_options) : m_options(a_options) {}

    void Apply(const std::vector<JsonGains::Gain>& a_gains)
    {
        for (const auto& [type, value] : a_gains)
            Apply(GameUtility::ParseGainType(type), value);
    }

private:
    bool IsAnnounced() const { return !m_options.silent && m_options.hasOrigin; }

    void Apply(EGainType a_type, const std::string& a_value)
    {
        // Parsed for every type, though only the plain amounts use it; for names and JSON values
        // the result is ignored. Text that is no int32_t counts as 0.
        const int32_t amount = ParseInteger<int32_t>(a_value).value_or(0);
        switch (a_type) {
        case EGainType::AvatarFrame:
            // AddUnique runs as an argument, so ownership is recorded even for a silent gain; its
            // result tells Unlock whether the frame is new.
            return Unlock(AddUnique(Self().ownedFrames, a_value), a_value, m_storage.newFramesUnlocked);
        case EGainType::AvatarPortrait:
            return Unlock(AddUnique(Self().ownedPortraits, a_value), a_value, m_storage.newPortraitsUnlocked);
        case EGainType::Card:
            return GainCard(a_value);
        case EGainType::CardPiece:
            return GainPieces(a_value);
        case EGainType::Chest:
            return OpenChest(a_value);
        case EGainType::Experience:
            return GainExperience(amount);
        case EGainType::League:
            return GainLeaguePoints(a_value);
        case EGainType::Level:
            if (IsAnnounced())
                m_storage.AddRewardToNotify(a_type, m_options.shownAs, amount);
            return;
        case EGainType::Mojo:
            // The totals were written before the gains are applied, so adding the amount again
            // would count it twice: with 500 in the totals and a gain of 50, the player must stay
            // at 500. The amount is still held back for display.
            if (!m_options.inTotals)
                Self().AddPlayerMojo(amount);
            return HoldBack(a_type, amount);
        case EGainType::Thune:
            if (!m_options.inTotals)
                Self().AddPlayerThune(amount);
            return HoldBack(a_type, amount);
        case EGainType::NewRewardCalendar:
            return StartCalendar(a_value);
        case EGainType::NewTimeline:
            if (IsAnnounced())
                m_storage.nextTimelineLabel = a_value;
            return;
        case EGainType::ShopProduct:
            return UnlockProduct(a_value);
        case EGainType::Ticket:
            return GainTickets(amount);
        case EGainType::Life:
            return GainLives(amount);
        case EGainType::Booster:
            return GainBoosters(a_value);
        case EGainType::Star:
        case EGainType::None:
            return;
        }
    }

    void HoldBack(EGainType a_currency, int32_t a_amount)
    {
        if (IsAnnounced() && m_options.shownAs != EGainOrigin::None)
            m_storage.AddRewardToNotify(a_currency, m_options.shownAs, a_amount);
    }

    void Unlock(bool a_isNew, const std::string& a_name, std::vector<std::string>& a_unseen)
    {
        if (a_isNew && IsAnnounced())
            AddUnique(a_unseen, a_name);
        Announce::Event("Self_ResourcesUpdated");
    }

    void GainCard(const std::string& a_name)
    {
        CardManager& cards = *m_core.cardManager;
        // Read before MarkCardAsOwned, after which the card would no longer look new. A name that
        // the card manager does not contain is not reported as new.
        const bool isNew = !cards.IsCardOwned(a_name) && cards.ContainsCard(a_name);
        cards.MarkCardAsOwned(a_name, 0);
        Unlock(isNew, a_name, m_storage.newCardsUnlocked);
    }

    void UnlockProduct(const std::string& a_guid)
    {
        const auto product = m_core.shopManager->GetShopProduct(a_guid);
        if (product)
            product->SetAvailability(true);
        Unlock(product != nullptr, a_guid, m_storage.newShopProductsUnlocked);
    }

    void GainPieces(const std::string& a_json)
    {
        if (const auto pieces = TryFromJson<CardPieceGain>(a_json)) {
            m_core.cardManager->ModifyCardPieces(pieces->card, pieces->value);
            Announce::Event("Self_ResourcesUpdated");
        }
    }

    // What a chest holds is always shown, however the chest came.
    void OpenChest(const std::string& a_json)
    {
        Options options = m_options;
        options.silent = false;
        // Only silence is lifted: hasOrigin, inTotals and shownAs pass on to the contents, so a
        // chest from an unknown origin still announces nothing. Text that does not parse leaves
        // the chest unopened.
        if (const auto chest = TryFromJson<ChestGain>(a_json))
            GainRules(options).Apply(chest->gains);
    }

    // The home screen releases all pending experience at once, whatever its origin.
    void GainExperience(int32_t a_amount)
    {
        // Until the experience has been initialised there is no total to add to, so the gain is
        // neither added nor announced.
        if (!Self().isXpInit)
            return;
        if (!m_options.inTotals)
            Self().UpdatePlayerExperience(SaturatingAdd(Self().experience, a_amount));
        if (IsAnnounced())
            m_storage.AddRewardToNotify(EGainType::Experience, m_options.shownAs, a_amount);
    }

    void GainLeaguePoints(const std::string& a_json)
    {
        if (const auto league = TryFromJson<LeagueGain>(a_json); league && IsAnnounced()) {
            // Only the notification is stored here, not a change to the player's own badges. The
            // assignment replaces one still pending, and ShowDivision takes it when the badges are
            // above 0.
            m_storage.badgesToNotify = {league->points, league->leagueGuid};
            Announce::Event("RefreshLeagueData");
        }
    }

    void StartCalendar(const std::string& a_labelKey)
    {
        // Silence is not checked here: the label, the flag and the request follow for a silent
        // payload too.
        m_storage.nextRewardCalendarLabel = a_labelKey;
        m_storage.newRewardCalendar = true;
        m_core.requestSender->RequestAPI(EApiRequest::RetrievePlayerRewardCalendar);
        if (auto* panel = m_core.uiManager->FindPanel<RewardCalendarView>("RewardCalendarPanel"))
            panel->NewCalendarNotification(Loc(a_labelKey));
    }

    void GainTickets(int32_t a_amount)
    {
        if (const auto timeline = m_core.timelineManager->GetTimeline()) {
            // Tickets are not among the totals that TreatGains writes, so they are added whatever
            // inTotals says, as are boosters and card pieces. Without a timeline the gain is
            // dropped.
            timeline->SetTickets(SaturatingAdd(timeline->currentTickets, a_amount));
            HoldBack(EGainType::Ticket, a_amount);
        }
    }

    void GainLives(int32_t a_amount)
    {
        InventoryManager& inventory = *m_core.inventoryManager;
        // A gained life also sets the next regeneration to one full lifeRegenSpeed from now.
        if (!m_options.inTotals)
            inventory.SetLife(SaturatingAdd(inventory.life, a_amount), Time::RealSeconds() + inventory.lifeRegenSpeed);
    }

    void GainBoosters(const std::string& a_json)
    {
        const auto gain = TryFromJson<BoosterGain>(a_json);
        if (const auto item = gain ? m_core.inventoryManager->GetItem(gain->booster) : nullptr)
            item->SetQuantity(SaturatingAdd(item->quantity, gain->value));
    }

    Options m_options;
    Core& m_core = Core::Instance();
    // Bound through m_core, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    TempStorage& m_storage = *m_core.tempStorage;
};

} // namespace

void GameUtility::TreatGains(const JsonGains& a_payload, bool a_silent,
                             const std::optional<UpToDatePlayerInfo>& a_upToDate, std::optional<EGainOrigin> a_shownAs)
{
    if (a_upToDate) {
        Self().UpdatePlayerResources(a_upToDate->thune, a_upToDate->mojo);
        Self().UpdatePlayerExperience(a_upToDate->currentExp);
        Core::Instance().inventoryManager->SetLife(a_upToDate->life.value,
                                                   Time::RealSeconds() + a_upToDate->life.nextRegenIn);
    }
    const EGainOrigin origin = ParseGainOrigin(a_payload.origin);
    // hasOrigin follows the payload alone, so passing a_shownAs cannot make a payload of unknown
    // origin announce anything.
    GainRules({.silent = a_silent,
               .hasOrigin = origin != EGainOrigin::None,
               .inTotals = a_upToDate.has_value(),
               .shownAs = a_shownAs.value_or(origin)})
        .Apply(a_payload.gains);
}

} // namespace cb

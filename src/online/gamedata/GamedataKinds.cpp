/*
 * Pairs each kind of gamedata with its request, its hash field and the function that hands the
 * document to its owner. Parsed wraps a typed process function so that it takes raw text, parses
 * it and runs only on success; localization takes the raw text directly. Several functions keep
 * the held data when a list is missing or empty. Those for cards, leagues and matches also ask for
 * the player's own data that builds on the new document.
 */
#include "online/gamedata/GamedataKinds.h"

#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "online/ApiManager.h"
#include "online/rest/ApiAnswer.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/chests/ChestManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/story/StoryManager.h"

namespace cb {
namespace {

struct AdsDocument {
    // Optional, to tell a missing list from an empty one: a missing list keeps the held ads, an
    // empty one clears them.
    std::optional<std::vector<Ad>> ads;

    void Fields(auto& a_json) { a_json("ads", ads); }
};

struct GamemodesDocument {
    // Not optional, so ProcessGamemodes hands the list on without a check, even when it is empty.
    std::vector<GamemodeData> gamemodes;

    void Fields(auto& a_json) { a_json("gamemodes", gamemodes); }
};

struct CriteriasDocument {
    std::optional<std::vector<Criteria>> criterias;

    void Fields(auto& a_json) { a_json("criterias", criterias); }
};

struct MatchesDocument {
    std::optional<std::vector<MatchRecord>> matches;

    void Fields(auto& a_json) { a_json("matches", matches); }
};

void ProcessAds(const AdsDocument& a_document)
{
    if (!a_document.ads)
        return;
    auto& ads = Core::Instance().tempStorage->adsData;
    ads.clear();
    // Each ad is copied into shared ownership, as the parsed document is gone after this call.
    // Cache runs on the stored copy.
    for (const Ad& ad : *a_document.ads)
        ads.emplace_back(std::make_shared<Ad>(ad))->Cache();
    // Sent once the list is complete, so that listeners do not read a half-filled one.
    Announce::Event("RefreshAds");
}

void ProcessBoosters(const RetrieveGamedataBoosters_ResponseJson& a_document)
{
    InventoryManager& inventory = *Core::Instance().inventoryManager;
    for (const BoosterData& booster : a_document.boosters) {
        // An item already held is reused and only its static data replaced, so anything else it
        // stores is not reset here. Unknown names get a new item. Boosters missing from the
        // document are not removed.
        const auto item = inventory.GetItem(booster.name);
        (item ? item : inventory.CreateItem(booster.name))->SetStaticData(booster);
    }
}

void ProcessCards(const RetrieveGamedataCards_ResponseJson& a_document)
{
    // Without cards neither the cards nor the in-game boosters are replaced, but the hands are
    // still requested and the panel still refreshed.
    if (!a_document.cards.empty()) {
        Core::Instance().cardManager->SetCards(a_document.cards);
        Core::Instance().cardManager->SetIngameBoosters(a_document.ingameBoosters);
    }
    Api().RequestAPI(EApiRequest::RetrievePlayerHands, {kMe});
    Announce::Event("RefreshHandEditPanel");
}

void ProcessGamemodes(const GamemodesDocument& a_document)
{
    Core::Instance().tempStorage->SetGamemodesGamedata(a_document.gamemodes);
}

void ProcessLeagues(const JsonLeagues& a_document)
{
    // The list is rebuilt from nothing, so leagues that the document no longer names disappear.
    GameUtility::ClearAllLeagues();
    // An entry with an empty guid could not be looked up later, so it is left out.
    for (const JsonLeagues::League& league : a_document.leagues)
        if (!league.guid.empty())
            GameUtility::AddLeague(league);
    // Requested after the rebuild, so that the player's standings arrive when the leagues they
    // refer to exist.
    Api().RequestAPI(EApiRequest::RetrievePlayerLeagues, {kMe});
}

void ProcessLevels(const RetrieveGamedataLevels_ResponseJson& a_document)
{
    // An empty list keeps the present steps, so that levels can still be worked out.
    if (!a_document.levels.empty())
        GameUtility::SetXpSteps(a_document.levels);
}

bool ProcessLocalization(std::string_view a_document)
{
    LocalizationManager& texts = LocalizationManager::Instance();
    // Loads the text for the language current at this moment; the loader's own result becomes the
    // result for this kind.
    return texts.LoadLanguage(a_document, texts.currentLanguage);
}

void ProcessMatchCriterias(const CriteriasDocument& a_document)
{
    // A missing list keeps the criterias held; an empty one replaces them.
    if (a_document.criterias)
        Core::Instance().tempStorage->SetMatchmakingCriterias(*a_document.criterias);
}

void ProcessMatches(const MatchesDocument& a_document)
{
    TempStorage& storage = *Core::Instance().tempStorage;
    if (a_document.matches)
        storage.SetMatches(*a_document.matches);
    // Sent even when the document had no match list, so listeners must cope with unchanged data.
    Announce::Event("RefreshMatchList");
    // Ranks are requested only once the match info has arrived, and not again after they have been
    // received.
    if (storage.matchInfoReceived && !storage.matchRankReceived)
        Api().RequestAPI(EApiRequest::RetrieveMatchRanks, {kMe});
}

void ProcessChests(const RetrieveGameDataChests_ResponseJson& a_document)
{
    Core::Instance().chestManager->SetData(a_document);
}

void ProcessStory(const RetrieveGamedataStory_ResponseJson& a_document)
{
    Core::Instance().storyManager->ProcessGameData(a_document);
}

// Document is deduced from the process function's parameter, so the function's signature alone
// selects the type to parse. True means only that the text parsed: ProcessAds, for one, may still
// have changed nothing.
template <class Document>
bool ParseFor(void (*a_process)(const Document&), std::string_view a_text)
{
    const auto document = TryFromJson<Document>(a_text);
    if (document)
        a_process(*document);
    return document.has_value();
}

// Takes the function as a template argument, which makes every instance a plain function without
// state, as the process pointer in GamedataKind requires.
template <auto Process>
bool Parsed(std::string_view a_text)
{
    return ParseFor(Process, a_text);
}

// The order of the rows is the order of processing, so moving one changes what is already loaded
// when the next runs. A new kind needs a row here and a process function taking its document type
// by const reference.
constexpr GamedataKind kKinds[] = {
    {EApiRequest::RetrieveGamedataAds, "ads", Parsed<ProcessAds>},
    {EApiRequest::RetrieveGamedataBoosters, "boosters", Parsed<ProcessBoosters>},
    {EApiRequest::RetrieveGamedataCards, "cards", Parsed<ProcessCards>},
    {EApiRequest::RetrieveGamedataGamemodes, "gamemodes", Parsed<ProcessGamemodes>},
    {EApiRequest::RetrieveGamedataLeagues, "leagues", Parsed<ProcessLeagues>},
    {EApiRequest::RetrieveGamedataLevels, "levels", Parsed<ProcessLevels>},
    {EApiRequest::RetrieveGamedataLocalization, "localization", ProcessLocalization},
    {EApiRequest::RetrieveGamedataMatchCriterias, "matchcriterias", Parsed<ProcessMatchCriterias>},
    {EApiRequest::RetrieveGamedataMatches, "matches", Parsed<ProcessMatches>},
    {EApiRequest::RetrieveGamedataChests, "chests", Parsed<ProcessChests>},
    {EApiRequest::RetrieveGamedataStory, "story", Parsed<ProcessStory>},
};

} // namespace

std::span<const GamedataKind> GamedataKinds()
{
    // The array has static storage, so the span stays valid for the whole run and may be kept by
    // callers.
    return kKinds;
}

} // namespace cb

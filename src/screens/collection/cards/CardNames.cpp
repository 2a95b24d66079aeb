/*
 * Builds localization keys by putting a fixed prefix before a card's upper-cased archetype or
 * category; only the category key is checked for existence before it is returned.
 */
#include "screens/collection/cards/CardNames.h"

#include "core/localization/LocalizationManager.h"
#include "playerdata/cards/CardManager.h"

namespace cb {

std::string ArchetypeKeyOf(const CardData& a_card)
{
    return "KEY_CARD_ARCHETYPE_" + ToUpper(ArchetypeName(a_card.archetype));
}

std::string CategoryKeyOf(const CardData& a_card)
{
    const std::string key = "KEY_CARD_CATEGORY_" + ToUpper(a_card.category);
    return LocalizationManager::Instance().Contains(key) ? key : a_card.category;
}

} // namespace cb

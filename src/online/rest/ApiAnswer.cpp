/*
 * Serves the callback of a finished request: it hands back the sent path parts and fields by
 * position or name, and turns a refusal into a message on the screen through the first rule that
 * matches.
 */
#include "online/rest/ApiAnswer.h"

#include "engine/base/Lists.h"
#include "playerdata/Announce.h"

#include <algorithm>

namespace cb {

ApiAnswer::ApiAnswer(EApiRequest a_kind, ApiPath a_path, ApiFields a_fields, const HttpResponse* a_response)
    : m_kind(a_kind), m_path(std::move(a_path)), m_fields(std::move(a_fields)), m_response(a_response)
{}

std::string ApiAnswer::Path(size_t a_index) const
{
    return a_index < m_path.size() ? m_path[a_index] : std::string();
}

std::string ApiAnswer::Field(std::string_view a_name) const
{
    const ApiParameter* field = FindBy(m_fields, a_name, &ApiParameter::key);
    return field ? field->value : std::string();
}

void ApiAnswer::ShowFailure(std::initializer_list<Refusal> a_refusals, std::string_view a_fallbackKey) const
{
    // The order of the entries matters: one with an empty word hides later ones of the same
    // status, so narrower entries go first.
    const auto refusal = std::ranges::find_if(a_refusals, [this](const Refusal& a_refusal) {
        return a_refusal.status == Status() && (a_refusal.word.empty() || a_refusal.word == Body());
    });
    const std::string_view key = refusal == a_refusals.end() ? a_fallbackKey : refusal->messageKey;
    if (HasResponse() && !key.empty())
        Announce::Message(key);
}

} // namespace cb

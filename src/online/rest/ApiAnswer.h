// A finished request as its callback sees it: what was sent, and what came back if anything did.
#pragma once

#include "engine/base/Json.h"
#include "engine/net/HttpMessage.h"
#include "playerdata/api/RequestSender.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace cb {

// The path parameter that stands for the local player.
inline constexpr char kMe[] = "@me";

class ApiAnswer {
public:
    // The server refuses with a status and one word. An empty word here stands for any.
    struct Refusal {
        int status;
        std::string_view word;
        std::string_view messageKey; // Empty when the refusal is expected, and shows nothing.
    };

    ApiAnswer(EApiRequest a_kind, ApiPath a_path, ApiFields a_fields, const HttpResponse* a_response);

    EApiRequest Kind() const { return m_kind; }
    // Each is empty when it was not sent.
    std::string Path(size_t a_index) const;
    std::string Field(std::string_view a_name) const;
    const ApiFields& Fields() const { return m_fields; }

    bool HasResponse() const { return m_response != nullptr; }
    bool Succeeded() const { return m_response && m_response->IsSuccess(); }
    // 0 and empty without a response.
    int Status() const { return m_response ? m_response->status : 0; }
    std::string_view Body() const { return m_response ? std::string_view(m_response->body) : std::string_view(); }
    // The words that follow the status on the answer's first line, as "Not Found".
    std::string_view StatusMessage() const
    {
        return m_response ? std::string_view(m_response->statusMessage) : std::string_view();
    }
    bool Is(int a_status, std::string_view a_word) const { return Status() == a_status && Body() == a_word; }

    // The record of a successful answer. A body that does not parse is a failure like any other.
    template <class Record>
    std::optional<Record> Read() const
    {
        return Succeeded() ? TryFromJson<Record>(Body()) : std::nullopt;
    }

    // Shows the message of the first refusal that matches, else the fallback. Without a response it shows nothing.
    void ShowFailure(std::initializer_list<Refusal> a_refusals = {},
                     std::string_view a_fallbackKey = "KEY_GENERIC_ERROR_OCCURED") const;

private:
    EApiRequest m_kind;
    ApiPath m_path;
    ApiFields m_fields;
    const HttpResponse* m_response;
};

} // namespace cb

// The way from the player's data up to the REST client, which implements it.
#pragma once

#include "playerdata/api/EApiRequest.h"

#include <string>
#include <vector>

namespace cb {

struct ApiParameter {
    std::string key;
    std::string value;
};

using ApiPath = std::vector<std::string>;
using ApiFields = std::vector<ApiParameter>;

class RequestSender {
public:
    virtual ~RequestSender() = default;

    // Sends and forgets: the kind's own callback handles the answer, in a later frame. False when the request is
    // refused because one of a kind that may not run twice is still in flight.
    virtual bool RequestAPI(EApiRequest a_kind, ApiPath a_path = {}, ApiFields a_fields = {}) = 0;

    // Sends only when no request of that kind has succeeded since the start or the last pause.
    virtual void RequestApiIfNeverReceived(EApiRequest a_kind, ApiPath a_path = {}, ApiFields a_fields = {}) = 0;
};

} // namespace cb

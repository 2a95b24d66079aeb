// The server's whole picture of the group, which comes both as an answer and from the notifier.
#pragma once

#include "online/answers/SocialAnswers.h"

#include <string_view>

namespace cb {

void ApplyGroupState(const RetrieveGroupInfo_ResponseJson& a_state);

// The JSON text of a GroupData_MessageJson. One that names no match changes nothing.
void ApplyGroupData(std::string_view a_json);

// The group is dissolved, or the player is put out of it.
void ApplyGroupLoss();

} // namespace cb

// Message ids, and who waits for the reply to each. Shared by the connection and the request layer.
#pragma once

#include "net/connection.h"

namespace tormelix::NETWORK {

int64_t genMsgId();

void AwaitReply(int64_t msgId, Completion completion);

}  // namespace tormelix::NETWORK

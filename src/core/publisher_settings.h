// The keys and ids that the publisher and the phone platforms give a build. The defaults suit the local servers.
#pragma once

#include <string>

#include "content/messages/web.h"

namespace tormelix {

struct PublisherSettings {
  // The game's product ids, by where it is sold.
  struct TransportIds {
    int uc = 100000001, tencent = 100000002, android = 100000003, ios = 100000004;
    TORMELIX_FIELDS(uc, tencent, android, ios)
  };

  web::SigningKeys keys;
  TransportIds transportIds;
  int ucGameId = 1;
  std::string ucApiKey = std::string(32, '0');
  std::string youkuAppKey = std::string(16, '0');
  int forumBoardId = 1;

  // An XXTEA cipher over each whole account file. Passwords and keys are sealed with or without it.
  bool encryptAccountFiles = false;
  std::string accountFileKey = "0123456789ABCDEF";

  TORMELIX_FIELDS(keys, transportIds, ucGameId, ucApiKey, youkuAppKey, forumBoardId, encryptAccountFiles,
                  accountFileKey)
};

}  // namespace tormelix

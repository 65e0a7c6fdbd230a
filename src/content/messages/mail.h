// Server module MAIL.
#pragma once

#include "content/save_data.h"

namespace tormelix::msg::mail {

// Also collects the attachments.
struct Read {
  static constexpr std::string_view kModule = "MAIL", kAction = "GS01Read";
  int64_t mailId = 0;
  TORMELIX_FIELDS(mailId)

  struct Reply {
    std::optional<int64_t> MailId;  // Absent when the mail no longer exists.
    ItemCounts Item;
    ResourceAmounts Resource;
    std::optional<int> Exp;
    TORMELIX_FIELDS(MailId, Item, Resource, Exp)
  };
};

struct RequestAllMails {
  static constexpr std::string_view kModule = "MAIL", kAction = "GS01RequestAllMails";
  TORMELIX_FIELDS()

  struct Reply {
    std::optional<MailBox> MailMap;
    TORMELIX_FIELDS(MailMap)
  };
};

}  // namespace tormelix::msg::mail

// The player's mail box. It keeps the red dot "mail" lit while a mail is unread, and announces the server's changes
// through the hook `MailUpdated`.
#pragma once

#include <functional>

#include "content/save_data.h"

namespace tormelix::MAIL {

// By mail id, over all mail types.
using MailDataMap = std::map<int64_t, MailRecord>;

// The key "mail" of a server update.
struct Commands {
  std::map<int, MailRecord> added;  // By mail type, as is the next.
  std::map<int, std::vector<int64_t>> remove;
  std::optional<int64_t> read;
  TORMELIX_NAMED_FIELDS("new, remove, read", added, remove, read)
};

// What reading a mail has granted.
struct Granted {
  ItemCounts items;
  ResourceAmounts resources;
  std::optional<int> exp;
};

void Init();
void Update(const Commands& keyData);

MailBox& GetMailMap();
// Builds the flat map anew. The two below answer from the one built last.
const MailDataMap& GetMailDataMap();
const MailDataMap& GetMailDataMapCache();
const MailRecord* GetMailDataCache(int64_t mailId);

// By default the unread come first, and within each group the newer.
using Compare = std::function<bool(const MailRecord& first, const MailRecord& second)>;
std::vector<MailRecord> GetMailDataSortedList(Compare compare = {});

// Also collects the attachments. A mail that the server no longer has grants nothing, after a box that says so.
void RequestMailRead(int64_t mailId, std::function<void(const Granted&)> callback = {});
void RequestAllMails(std::function<void()> callback = {});

}  // namespace tormelix::MAIL

#include "server/player/post.h"

#include <utility>

namespace tormelix::server {
namespace {

// So that a mail read and removed never lends its id to a later one.
struct PostLedger {
  static constexpr std::string_view kName = "post";
  int64_t LastId = 0;
  TORMELIX_FIELDS(LastId)
};

size_t countMails(const MailBox& box) {
  size_t count = 0;
  for (const auto& [type, mails] : box) count += mails.size();
  return count;
}

// The read before the unread, and of those the one that came first. Ids follow the order of arrival, where times need
// not: a mail may carry the time of what it rewards, and a clock put back stamps a new mail older than the last.
void dropOldest(MailBox& box) {
  std::optional<std::pair<int, int64_t>> oldest;
  std::pair<bool, int64_t> oldestKey{};
  for (const auto& [type, mails] : box) {
    for (const auto& [id, mail] : mails) {
      const std::pair key{!mail.IsRead, id};
      if (!oldest || key < oldestKey) {
        oldest = {type, id};
        oldestKey = key;
      }
    }
  }
  if (oldest) box[oldest->first].erase(oldest->second);
}

}  // namespace

void Post(Context& context, MailRecord mail, int type) {
  PostLedger ledger = context.Load<PostLedger>();
  for (const auto& [kind, mails] : context.save.Mail) {
    if (!mails.empty()) ledger.LastId = std::max(ledger.LastId, mails.rbegin()->first);
  }
  mail.Id = ++ledger.LastId;
  if (mail.Time == 0) mail.Time = context.now;
  while (countMails(context.save.Mail) >= kMailBoxSize) dropOldest(context.save.Mail);
  context.save.Mail[type][mail.Id] = std::move(mail);
  context.Keep(ledger);
}

}  // namespace tormelix::server

#include "server/player/post.h"

namespace tormelix::server {
namespace {

// So that a mail read and removed never lends its id to a later one.
struct PostLedger {
  static constexpr std::string_view kName = "post";
  int64_t LastId = 0;
  TORMELIX_FIELDS(LastId)
};

}  // namespace

void Post(Context& context, MailRecord mail, int type) {
  PostLedger ledger = context.Load<PostLedger>();
  for (const auto& [kind, mails] : context.save.Mail) {
    if (!mails.empty()) ledger.LastId = std::max(ledger.LastId, mails.rbegin()->first);
  }
  mail.Id = ++ledger.LastId;
  if (mail.Time == 0) mail.Time = context.now;
  context.save.Mail[type][mail.Id] = std::move(mail);
  context.Keep(ledger);
}

}  // namespace tormelix::server

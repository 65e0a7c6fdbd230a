/*
 * Looks a mail up by trying each type's map in turn, and marks it read in place.
 */
#include "content/rules/mail.h"

namespace tormelix {

const MailRecord* FindMail(const MailBox& box, int64_t mailId) {
  for (const auto& [type, mails] : box) {
    if (mails.contains(mailId)) return &mails.at(mailId);
  }
  return nullptr;
}

void MarkMailRead(MailBox& box, int64_t mailId) {
  for (auto& [type, mails] : box) {
    const auto mail = mails.find(mailId);
    if (mail == mails.end()) continue;
    mail->second.IsRead = true;
    // Erasing inside the loop works because the function returns straight afterwards.
    if (mail->second.AfterReadType == MAIL_AFTER_READ_REMOVE) mails.erase(mail);
    return;
  }
}

}  // namespace tormelix

// A mail box holds its mails by type, but a mail is asked for by its id alone.
#pragma once

#include "content/save_data.h"

namespace tormelix {

// Null when the box lacks it.
const MailRecord* FindMail(const MailBox& box, int64_t mailId);

// A mail of the kind `MAIL_AFTER_READ_REMOVE` leaves the box.
void MarkMailRead(MailBox& box, int64_t mailId);

}  // namespace tormelix

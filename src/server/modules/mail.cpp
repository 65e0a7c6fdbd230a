// Server module MAIL.
#include "content/messages/mail.h"

#include "content/rules/mail.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"

namespace tormelix::server {
namespace {

using namespace msg::mail;

Read::Reply readMail(const Read& request, Context& context) {
  const MailRecord* mail = FindMail(context.save.Mail, request.mailId);
  if (!mail) return {};
  // A mail that stays in the box keeps showing its attachments, but gives them once.
  if (mail->IsRead) return {.MailId = request.mailId};
  Read::Reply reply{.MailId = request.mailId, .Item = mail->Item, .Resource = mail->Resource};
  Grant(context, {.item = reply.Item, .resource = reply.Resource});
  MarkMailRead(context.save.Mail, request.mailId);
  return reply;
}

RequestAllMails::Reply allMails(const RequestAllMails&, Context& context) { return {.MailMap = context.save.Mail}; }

}  // namespace

void AddMailHandlers(Handlers& handlers) {
  handlers.Add(readMail);
  handlers.Add(allMails);
}

}  // namespace tormelix::server

/*
 * Keeps the mailbox, which lives in the player's save sorted by type, and a flat copy of it by
 * mail id. `GetMailDataMap` rebuilds the copy from the box, while the `Cache` getters read it as
 * it stands. Pushed changes and replies edit the box, then refresh the red dot and run the hook
 * for screens.
 */
#include "player/mail.h"

#include <algorithm>

#include "content/messages/mail.h"
#include "content/rules/mail.h"
#include "core/hook.h"
#include "net/network.h"
#include "player/user.h"
#include "ui/reddot.h"
#include "ui/window/msg_box.h"

namespace tormelix::MAIL {
namespace {

struct State {
  MailDataMap cache;
};

MailDataMap& cache() { return ModuleState<State>().cache; }

// Unread mails come before read ones, whatever their age; among equals the later time comes first.
bool unreadThenNewer(const MailRecord& first, const MailRecord& second) {
  return first.IsRead != second.IsRead ? second.IsRead : first.Time > second.Time;
}

void updateRedDot() {
  const auto isUnread = [](const auto& entry) { return !entry.second.IsRead; };
  REDDOT::SetActive("mail", std::ranges::any_of(GetMailDataMap(), isUnread));
}

// The cache keeps a mail that leaves the box here, for the screen that is still showing it.
void markRead(int64_t mailId) {
  // This call also rebuilds the cache, so the `at` below finds the mail.
  if (!GetMailDataMap().contains(mailId)) return;
  cache().at(mailId).IsRead = true;
  MarkMailRead(GetMailMap(), mailId);
}

}  // namespace

void Init() { HOOK::AddHook(HOOK::HookType::UserLogin, "MailReddotUpdate", updateRedDot); }

void Update(const Commands& keyData) {
  MailBox& box = GetMailMap();
  // A mail with a known id is overwritten. Removals follow, so a mail that is both added and
  // removed in one update ends up gone.
  for (const auto& [type, mail] : keyData.added) box[type][mail.Id] = mail;
  for (const auto& [type, mailIds] : keyData.remove) {
    // Without this check, `box[type]` would create an empty entry for the type.
    if (!box.contains(type)) continue;
    for (const int64_t mailId : mailIds) box[type].erase(mailId);
  }
  if (keyData.read) markRead(*keyData.read);
  updateRedDot();
  HOOK::DoHook(HOOK::HookType::MailUpdated);
}

MailBox& GetMailMap() { return USER::GetPlayer().EditSaveData().Mail; }

const MailDataMap& GetMailDataMap() {
  // Clearing ends the life of every record in the cache, so a pointer from `GetMailDataCache` must
  // not be kept across a call that rebuilds it.
  cache().clear();
  for (const auto& [type, mails] : GetMailMap()) cache().insert(mails.begin(), mails.end());
  return cache();
}

const MailDataMap& GetMailDataMapCache() { return cache(); }

const MailRecord* GetMailDataCache(int64_t mailId) { return cache().contains(mailId) ? &cache().at(mailId) : nullptr; }

std::vector<MailRecord> GetMailDataSortedList(Compare compare) {
  std::vector<MailRecord> mails;
  for (const auto& [mailId, mail] : GetMailDataMap()) mails.push_back(mail);
  // Stable, so mails that compare equal keep their order from the map. An empty `compare` selects
  // the default order.
  std::ranges::stable_sort(mails, compare ? std::move(compare) : unreadThenNewer);
  return mails;
}

void RequestMailRead(int64_t mailId, std::function<void(const Granted&)> callback) {
  const auto finish = [callback = std::move(callback)](int64_t readId, const Granted& granted) {
    markRead(readId);
    if (callback) callback(granted);
  };
  NETWORK::Send(msg::mail::Read{mailId}, [finish, mailId](const auto& reply) {
    if (reply.MailId) return finish(*reply.MailId, {reply.Item, reply.Resource, reply.Exp});
    // A reply without an id means that the mail is gone. It is still marked read once the box is
    // answered, and the callback gets an empty grant.
    MSG_BOX::Info("", "邮件已过期或不存在！", [finish, mailId](MSG_BOX::Answer) { finish(mailId, {}); });
  });
}

void RequestAllMails(std::function<void()> callback) {
  NETWORK::Send(msg::mail::RequestAllMails{}, [callback = std::move(callback)](const auto& reply) {
    if (reply.MailMap) {
      // Replaces the whole box, so mails that the server no longer lists disappear.
      GetMailMap() = *reply.MailMap;
      HOOK::DoHook(HOOK::HookType::MailUpdated);
      if (callback) callback();
    }
    updateRedDot();
  });
}

}  // namespace tormelix::MAIL

#include "server/player/mailer.h"

#include <fmt/format.h>

#include <algorithm>

namespace tormelix::server {
namespace {

// Kept once read, and removed once read.
constexpr int kNoticeMail = 1;
constexpr int kGiftMail = 2;
constexpr char kSender[] = "星际舰队司令部";

struct MailLedger {
  static constexpr std::string_view kName = "mails";
  int64_t lastId = 0;
  TORMELIX_FIELDS(lastId)
};

struct LevelGift {
  int level;
  ItemCounts items;
  ResourceAmounts resources;
};

const LevelGift kLevelGifts[] = {
    {10, {{1003, 10}, {1004, 5}}, {{ResourceType::Gas, 50000}}},
    {20, {{1003, 20}, {1005, 5}}, {{ResourceType::Gas, 100000}, {ResourceType::Spar, 100}}},
    {30, {{1003, 30}, {1005, 10}}, {{ResourceType::Gas, 200000}, {ResourceType::Spar, 200}}},
};

size_t countMails(const MailBox& box) {
  size_t count = 0;
  for (const auto& [type, mails] : box) count += mails.size();
  return count;
}

// The read before the unread, and of those the oldest.
void dropOldest(MailBox& box) {
  std::optional<std::pair<int, int64_t>> oldest;
  std::tuple<bool, int64_t, int64_t> oldestKey{};
  for (const auto& [type, mails] : box) {
    for (const auto& [id, mail] : mails) {
      const std::tuple key{!mail.IsRead, mail.Time, id};
      if (!oldest || key < oldestKey) {
        oldest = {type, id};
        oldestKey = key;
      }
    }
  }
  if (oldest) box[oldest->first].erase(oldest->second);
}

}  // namespace

void SendMail(Context& context, int mailType, MailRecord mail) {
  auto ledger = context.Load<MailLedger>();
  mail.Id = ++ledger.lastId;
  mail.Time = context.now;
  context.Keep(ledger);
  MailBox& box = context.save.Mail;
  while (countMails(box) >= kMailBoxSize) dropOldest(box);
  box[mailType][mail.Id] = std::move(mail);
}

void SendWelcomeMails(Context& context) {
  SendMail(
      context, kNoticeMail,
      {.Title = "舰队公告",
       .Sender = kSender,
       .Msg = "指挥官，每天登录可以领取连续登录奖励，每日签到还有月度大礼。完成每日任务和成就，更有丰厚奖励等着你！"});
  SendMail(context, kNoticeMail,
           {.Title = "欢迎加入星际舰队",
            .Sender = kSender,
            .Msg = "欢迎你，指挥官！这是司令部为你准备的见面礼，请收下，祝你在星海中旗开得胜。",
            .Item = {{1002, 10}, {1005, 10}},
            .Resource = {{ResourceType::Gas, 10000}, {ResourceType::Spar, 100}}});
}

void SendLevelMails(Context& context, int fromLevel, int toLevel) {
  for (const LevelGift& gift : kLevelGifts) {
    if (gift.level <= fromLevel || gift.level > toLevel) continue;
    SendMail(context, kGiftMail,
             {.AfterReadType = MAIL_AFTER_READ_REMOVE,
              .Title = fmt::format("{}级成长礼包", gift.level),
              .Sender = kSender,
              .Msg = fmt::format("恭喜指挥官的舰队达到{}级！请领取司令部的成长礼包。", gift.level),
              .Item = gift.items,
              .Resource = gift.resources});
  }
}

}  // namespace tormelix::server

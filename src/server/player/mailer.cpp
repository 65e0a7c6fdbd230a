/*
 * Composes the server's fixed mails and hands each to `Post`, which numbers it and files it in the
 * player's box. Gifts travel as the mail's items and resources, so sending one adds nothing to the
 * player's stock here. Nothing records what was sent: a second call with the same arguments sends
 * the same mails again.
 */
#include "server/player/mailer.h"

#include <fmt/format.h>

namespace tormelix::server {
namespace {

// Kept once read, and removed once read.
constexpr int kNoticeMail = kSystemMailType;
constexpr int kGiftMail = 2;
constexpr char kSender[] = "星际舰队司令部";

struct LevelGift {
  int level;
  ItemCounts items;
  ResourceAmounts resources;
};

// Levels rise from row to row, so a jump over several of them posts the gifts in that order and
// the later level gets the higher mail id.
const LevelGift kLevelGifts[] = {
    {10, {{1003, 10}, {1004, 5}}, {{ResourceType::mRESOURCE_TYPE_GAS, 50000}}},
    {20,
     {{1003, 20}, {1005, 5}},
     {{ResourceType::mRESOURCE_TYPE_GAS, 100000}, {ResourceType::mRESOURCE_TYPE_SPAR, 100}}},
    {30,
     {{1003, 30}, {1005, 10}},
     {{ResourceType::mRESOURCE_TYPE_GAS, 200000}, {ResourceType::mRESOURCE_TYPE_SPAR, 200}}},
};

}  // namespace

void SendWelcomeMails(Context& context) {
  Post(context,
       {.Time = context.now - 1,  // Under the welcome, which comes first.
        .Title = "舰队公告",
        .Sender = kSender,
        .Msg = "指挥官，每天登录可以领取连续登录奖励，每日签到还有月度大礼。完成每日任务和成就，更有丰厚奖励等着你！"},
       kNoticeMail);
  Post(context,
       {.Title = "欢迎加入星际舰队",
        .Sender = kSender,
        .Msg = "欢迎你，指挥官！这是司令部为你准备的见面礼，请收下，祝你在星海中旗开得胜。",
        .Item = {{1002, 10}, {1005, 10}},
        .Resource = {{ResourceType::mRESOURCE_TYPE_GAS, 10000}, {ResourceType::mRESOURCE_TYPE_SPAR, 100}}},
       kNoticeMail);
}

void SendLevelMails(Context& context, int fromLevel, int toLevel) {
  for (const LevelGift& gift : kLevelGifts) {
    // The start is left out and the end is included: from 9 to 20 sends the gifts of 10 and 20,
    // and from 20 to 21 sends none. An unchanged level matches no row.
    if (gift.level <= fromLevel || gift.level > toLevel) continue;
    Post(context,
         {.AfterReadType = MAIL_AFTER_READ_REMOVE,
          .Title = fmt::format("{}级成长礼包", gift.level),
          .Sender = kSender,
          .Msg = fmt::format("恭喜指挥官的舰队达到{}级！请领取司令部的成长礼包。", gift.level),
          .Item = gift.items,
          .Resource = gift.resources},
         kGiftMail);
  }
}

}  // namespace tormelix::server

// Server module CDKEY. Each gift code names a pack of the reward family "cdkey", whose title it bears; the goods are
// the server's. A player redeems a code once, and one pack of a group at most. docs/servers.md lists the codes.
#include "content/messages/cdkey.h"

#include <algorithm>
#include <set>

#include "content/tables/reward_table.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"

namespace tormelix::server {
namespace {

using msg::cdkey::CheckCDKey;

constexpr size_t kLongestCode = 32;

struct GiftPack {
  std::string_view code;
  int pack = 0;
  std::optional<int> group;  // Of the packs of one group a player gets one.
  TypedRewardMap goods;
};

const GiftPack kGiftPacks[] = {
    {"TORMELIX2024", 1, {}, {.item = {{1005, 10}}, .resource = {{ResourceType::mRESOURCE_TYPE_GAS, 20000}}}},
    {"ELITE-FLEET",
     1001,
     {},
     {.item = {{1003, 10}, {1012, 5}}, .resource = {{ResourceType::mRESOURCE_TYPE_GAS, 50000}}}},
    {"SPAR-RAIN", 1007, {}, {.resource = {{ResourceType::mRESOURCE_TYPE_SPAR, 300}}}},
    {"NEWCOMER-A",
     20101,
     201,
     {.item = {{1002, 20}, {1005, 20}}, .resource = {{ResourceType::mRESOURCE_TYPE_GAS, 30000}}}},
    {"NEWCOMER-B",
     20102,
     201,
     {.item = {{1003, 10}, {1005, 20}}, .resource = {{ResourceType::mRESOURCE_TYPE_SPAR, 200}}}},
    {"DELUXE-202",
     20201,
     202,
     {.item = {{1004, 10}, {1012, 10}}, .resource = {{ResourceType::mRESOURCE_TYPE_SPAR, 500}}}},
};

struct RedeemedLedger {
  static constexpr std::string_view kName = "cdkeys";
  std::set<std::string> codes;
  std::set<int> groups;
  TORMELIX_FIELDS(codes, groups)
};

CheckCDKey::Reply refuse(std::string text) { return {.ok = false, .msg = std::move(text)}; }

CheckCDKey::Reply checkCDKey(const CheckCDKey& request, Context& context) {
  if (request.code.size() > kLongestCode) return refuse("礼包码无效");
  const auto* gift = std::ranges::find(kGiftPacks, std::string_view(request.code), &GiftPack::code);
  if (gift == std::end(kGiftPacks)) return refuse("礼包码无效");
  auto redeemed = context.Load<RedeemedLedger>();
  if (redeemed.codes.contains(request.code)) return refuse("您已经使用过这个礼包码了");
  if (gift->group && redeemed.groups.contains(*gift->group)) return refuse("您已经领取过同类礼包了");

  const RewardConfig* pack = FindReward(context.tables, fmt::format("cdkey.{}", gift->pack));
  Assert(pack, fmt::format("no gift pack {}", gift->pack));
  Grant(context, gift->goods);
  redeemed.codes.insert(request.code);
  if (gift->group) redeemed.groups.insert(*gift->group);
  context.Keep(redeemed);
  return {.ok = true, .msg = "兑换成功！", .title = pack->RewardName, .rewardMap = gift->goods};
}

}  // namespace

void AddCDKeyHandlers(Handlers& handlers) { handlers.Add(checkCDKey); }

}  // namespace tormelix::server

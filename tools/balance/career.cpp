#include "balance/career.h"

#include <algorithm>
#include <ranges>

#include "base/clock.h"
#include "content/messages/achievement.h"
#include "content/messages/chart_task.h"
#include "content/messages/daily_task.h"
#include "content/messages/equipment.h"
#include "content/messages/item.h"
#include "content/messages/lottery.h"
#include "content/messages/mail.h"
#include "content/messages/role.h"
#include "content/messages/sign_login.h"
#include "content/messages/skill.h"
#include "content/rules/achievement.h"
#include "content/rules/campaign.h"
#include "content/rules/crafting.h"
#include "content/rules/daily.h"
#include "content/rules/enchant.h"
#include "content/rules/lottery.h"
#include "content/rules/role_upgrade.h"
#include "content/tables/activity_table.h"
#include "content/tables/item_table.h"
#include "content/tables/skill_table.h"
#include "content/tables/user_table.h"
#include "server/player/lifecycle.h"
#include "server/player/rewards.h"
#include "server/player/spoils.h"
#include "server/player/stock.h"
#include "server/player/tally.h"

namespace tormelix::balance {
namespace {

using namespace server;

// Only roles that the campaign hands out, from the front.
constexpr Squad kRoster[] = {
    {2105, 2}, {1101, 1}, {2101, 5}, {2102}, {2101},  // Hammers, the captain, riflemen and snipers.
    {1305, 1}, {2110, 1}, {4110},                     // The priestess, a healer and interceptors.
    {1205, 1}, {1102, 1},                             // The heroes of the first free draws, where there is room.
};

// When in its day the player sits down to play: the first thing in the morning, and in each window of the day's
// energy gifts, so that it can claim them.
constexpr int64_t kSittings[] = {8 * kSecondsPerHour, 13 * kSecondsPerHour, 19 * kSecondsPerHour, 22 * kSecondsPerHour};

ItemCounts dropsOf(const Tables& tables, ChartTag tag, int planetId) {
  return WholeReward(tables, tables.Get<ChartTable>().Planet.At(planetId).On(tag).Reward.value()).item;
}

// The whole fleet comes back from each battle.
void winWith(Career& career, int planetId, const TROOP::TroopData& fleet) {
  const auto fighters = std::views::values(fleet.teams.front());
  career.Win(planetId, {fighters.begin(), fighters.end()});
}

}  // namespace

Career::Career(const Tables& tables, int64_t userId) : tables_(tables) {
  player_.emplace(Context{.tables = tables, .clock = clock_, .random = random_});
  player_->save.Id = userId;
  StartNewPlayer(*player_);
  claimGifts();
}

TROOP::TroopData Career::GetFleet() const { return DrawUp(tables_, player_->save, kRoster); }

void Career::Win(int planetId, const std::vector<int>& aliveList, const std::vector<int>& deadList) {
  handlers_.Serve(msg::chart_task::SendFightStart{ChartTag::TAG_NORMAL, planetId}, *player_);
  handlers_.Serve(msg::chart_task::SendFightResult{ChartTag::TAG_NORMAL, planetId, true, aliveList, deadList},
                  *player_);
  for (const auto& [typeId, count] : dropsOf(tables_, ChartTag::TAG_NORMAL, planetId)) sources_[typeId] = planetId;
  lastWon_ = planetId;
  ++battles_;
}

void Career::PrepareFor(int planetId) {
  const ChartTable& chart = tables_.Get<ChartTable>();
  const int chapterId = chart.GetChapterIdByProgress(planetId).value();
  const int wantedLevel = chart.Chapter.At(chapterId).LevelLimit;
  while (player_->save.Level < wantedLevel) spendDay(chapterId, wantedLevel);
  // It waits for as much energy as the battle takes.
  player_->save.Energy = TermsOf(tables_, ChartTag::TAG_NORMAL, planetId).energy;
  train();
}

void Career::GrowTo(int level) {
  const int chapterId = tables_.Get<ChartTable>().GetChapterIdByProgress(lastWon_).value();
  while (player_->save.Level < level) spendDay(chapterId, level);
  train();
}

// The day's energy is spent over its sittings, with what the day's gifts bring: half of what a sitting has to spend on
// pieces, on Ace planets that it has long outgrown, and the rest on equipment.
void Career::spendDay(int chapterId, int wantedLevel) {
  const RegenerationRate rate = tables_.Get<UserTable>().EnergyRate();
  const int daysEnergy = kSecondsPerDay / rate.seconds * rate.amount;
  const int64_t morning = clock_.DayBegin(static_cast<int64_t>(now_)) + kSecondsPerDay;
  const int sittings = static_cast<int>(std::ssize(kSittings));
  UserSaveData& save = player_->save;
  acesToday_.clear();
  for (int sitting = 0; sitting < sittings && save.Level < wantedLevel; ++sitting) {
    sitDown(morning + kSittings[sitting]);
    if (sitting == 0) save.Energy = daysEnergy;
    const int energyToKeep = daysEnergy * (sittings - 1 - sitting) / sittings;
    farmPieces(chapterId - 2, energyToKeep + std::max(save.Energy - energyToKeep, 0) / 2);
    const int energyOfABattle = TermsOf(tables_, ChartTag::TAG_NORMAL, lastWon_).energy;
    while (save.Level < wantedLevel && save.Energy - energyOfABattle >= energyToKeep) {
      farm(ChartTag::TAG_NORMAL, findPlanetForEquipment().value_or(lastWon_));
      for (const int typeId : listHeroes()) equip(save.Role.at(typeId));
    }
    train();
    claimGifts();
  }
}

// A new instant is a new request: the server brings the save up to it. The day's energy is the model's own, so none
// regenerates by the clock.
void Career::sitDown(int64_t instant) {
  now_ = static_cast<double>(instant);
  UserSaveData save = std::move(player_->save);
  Value ledgers = std::move(player_->ledgers);
  player_.emplace(Context{.save = std::move(save), .tables = tables_, .clock = clock_, .random = random_});
  player_->ledgers = std::move(ledgers);
  player_->save.EnergyTime = player_->now;
  CatchUp(*player_);
  OnLogin(*player_);
  SettleSkillPoints(*player_);
}

// Whatever the day offers for nothing: the sign-in calendar, the run of logins, the mail, the free draws, and the
// rewards of the daily tasks and achievements that it has done.
void Career::claimGifts() {
  UserSaveData& save = player_->save;
  const int cell = static_cast<int>(std::ssize(save.SignInRecord)) + 1;
  if (!IsTodaySignIn(save) && SignInPrize(tables_, save.YearMonthDay, cell)) {
    handlers_.Serve(msg::sign_login::UserSignIn{cell}, *player_);
  }
  for (const auto& [day, isWaiting] : std::map(save.ContinueLoginRewardReceive)) {
    if (isWaiting && tables_.Get<ActivityTable>().ContinueLogin.Find(day)) {
      handlers_.Serve(msg::sign_login::ReceiveContinueLoginReward{day}, *player_);
    }
  }
  for (const auto& [kind, mails] : MailBox(save.Mail)) {
    for (const auto& [mailId, mail] : mails) {
      if (!mail.IsRead) handlers_.Serve(msg::mail::Read{mailId}, *player_);
    }
  }
  for (const int lotteryId : {kGasLotteryId, kSparLotteryId}) {
    try {
      while (true) handlers_.Serve(msg::lottery::DrawLottery{lotteryId, LOTTERY_MODE_FREE}, *player_);
    } catch (const Refusal&) {
      // Not free again yet: the refusal comes before the draw changes anything.
    }
  }
  for (const auto& [key, task] : tables_.Get<ActivityTable>().DailyTask) {
    handlers_.Serve(msg::daily_task::ReceiveReward{task.StorageName}, *player_);
  }
  for (bool claimed = true; claimed;) {
    claimed = false;
    for (const auto& [kind, achievementId] : std::map(save.AchievementList)) {
      if (!IsAchievementComplete(tables_, save, achievementId)) continue;
      handlers_.Serve(msg::achievement::ReceiveReward{achievementId}, *player_);
      claimed = true;
    }
  }
}

// For the roles with the fewest stars first, and before them for those that it has yet to summon.
void Career::farmPieces(int lastChapterId, int energyToKeep) {
  const UserSaveData& save = player_->save;
  std::set<std::pair<int, int>> wanted;
  for (const auto& [typeId, most] : kRoster) {
    const int stars = save.Role.contains(typeId) ? save.Role.at(typeId).Star : 0;
    if (stars < ROLE_STAR_MAX) wanted.emplace(stars, typeId);
  }
  for (const auto& [stars, typeId] : wanted) {
    const GainWays ways = tables_.Get<ItemTable>().Item.At(kRolePieceBase + typeId).GainWay.value_or(GainWays());
    for (const auto& [planetId, tag] : ways.fight_nebular) {
      if (tables_.Get<ChartTable>().GetChapterIdByProgress(planetId) > lastChapterId) continue;
      for (int& runs = acesToday_[planetId]; runs < kAceAttemptsADay && save.Energy > energyToKeep; ++runs) {
        farm(tag, planetId);
      }
    }
  }
}

// A win without the bookkeeping of the tracks, which thousands of them would make slow.
void Career::farm(ChartTag tag, int planetId) {
  const PlanetTerms terms = TermsOf(tables_, tag, planetId);
  ++battles_;
  PayEnergy(*player_, terms.energy);
  Tally(*player_, tag == ChartTag::TAG_ACE ? Deed::WinAcePlanet : Deed::WinNormalPlanet);
  Grant(*player_, {.teamExp = terms.playerExp});
  Grant(*player_, DrawDrops(*player_, tag, planetId, false));
  for (const int typeId : listHeroes()) GrantRoleExp(*player_, player_->save.Role.at(typeId), terms.heroExp);
}

std::optional<int> Career::findPlanetForEquipment() const {
  const ItemCounts bag = player_->save.Bag();
  for (const int typeId : listHeroes()) {
    const RoleSaveData& role = player_->save.Role.at(typeId);
    for (const auto& [slot, piece] : tables_.Get<RoleTable>().Role.At(typeId).EquipmentInfo.At(role.Quality)) {
      if (role.Equipment.contains(slot)) continue;
      if (const auto planetId = findSource(piece, 1, bag)) return planetId;
    }
  }
  return std::nullopt;
}

// A planet that drops what is short of so many of the item, or of its materials.
std::optional<int> Career::findSource(int itemTypeId, int count, const ItemCounts& bag) const {
  const int shortfall = count - CountOf(bag, itemTypeId);
  if (shortfall <= 0) return std::nullopt;
  if (sources_.contains(itemTypeId)) return sources_.at(itemTypeId);
  if (const Requirement* recipe = tables_.Get<ItemTable>().RecipeOf(itemTypeId)) {
    for (const auto& [material, each] : recipe->item) {
      if (const auto planetId = findSource(material, each * shortfall, bag)) return planetId;
    }
  }
  return std::nullopt;
}

void Career::train() {
  UserSaveData& save = player_->save;
  for (const auto& [skillId, row] : tables_.Get<SkillTable>().StarSkill) {
    if (!save.StarSkillGrades.contains(skillId) && canPay(&row.SummonRequirement)) {
      handlers_.Serve(msg::skill::GainStarSkill{skillId}, *player_);
    }
  }
  for (const auto& [typeId, most] : kRoster) {
    const RoleRow& row = tables_.Get<RoleTable>().Role.At(typeId);
    if (!save.Role.contains(typeId)) {
      if (!canPay(&row.SummonRequirement)) continue;
      handlers_.Serve(msg::role::Summon{typeId}, *player_);
    }
    RoleSaveData& role = save.Role.at(typeId);
    if (canPay(row.StarupRequirement.Find(role.Star))) handlers_.Serve(msg::role::Starup{typeId}, *player_);
    feedExp(role);
    equip(role);
  }
  const int64_t reserve = gasToKeep();
  raiseSkills(reserve);
  enchant(reserve);
}

void Career::feedExp(RoleSaveData& role) {
  for (const auto& [typeId, held] : player_->save.Bag()) {
    if (tables_.Get<ItemTable>().Item.At(typeId).Type != ItemType::TYPE_ROLE_EXP) continue;
    for (int used = 0; used < held && role.Level < player_->save.Level; ++used) {
      handlers_.Serve(msg::role::Expup{role.TypeId, {{typeId, 1}}}, *player_);
    }
  }
}

// Wears whatever it has or can compose, and evolves when all is worn.
void Career::equip(RoleSaveData& role) {
  const RoleRow& row = tables_.Get<RoleTable>().Role.At(role.TypeId);
  for (const auto& [slot, piece] : row.EquipmentInfo.At(role.Quality)) {
    if (role.Equipment.contains(slot) || tables_.Get<ItemTable>().Item.At(piece).UseLevel > role.Level) continue;
    if (!player_->save.Item.contains(piece)) {
      const std::optional<Requirement> plan = PlanCompose(tables_, piece, player_->save.Bag());
      if (!plan || !canPay(&*plan)) continue;
      handlers_.Serve(msg::item::OneTouchManufacture{piece}, *player_);
    }
    handlers_.Serve(msg::equipment::Equip{role.TypeId, piece, slot}, *player_);
  }
  if (IsFullyEquipped(tables_, role) && canPay(row.QualityupRequirement.Find(role.Quality))) {
    handlers_.Serve(msg::role::Qualityup{role.TypeId}, *player_);
    equip(role);
  }
}

// The gas for the dearest next step, star or quality, of any hero: skills and enchanting get only what is above it.
int64_t Career::gasToKeep() const {
  int64_t reserve = 0;
  for (const int typeId : listHeroes()) {
    const RoleRow& row = tables_.Get<RoleTable>().Role.At(typeId);
    const RoleSaveData& role = player_->save.Role.at(typeId);
    for (const auto* cost : {row.StarupRequirement.Find(role.Star), row.QualityupRequirement.Find(role.Quality)}) {
      if (cost) reserve = std::max(reserve, cost->gold);
    }
  }
  return reserve;
}

// A grade a skill point, the lowest grades first.
void Career::raiseSkills(int64_t reserve) {
  UserSaveData& save = player_->save;
  for (int grade = 1; grade < save.Level; ++grade) {
    for (const int typeId : listHeroes()) {
      RoleSaveData& role = save.Role.at(typeId);
      const std::vector<int> skills = tables_.Get<RoleTable>().Role.At(typeId).SkillsAt(role.Quality);
      for (const int skillId : skills | std::views::drop(1)) {
        if (role.SkillGrades.try_emplace(skillId, 1).first->second != grade || grade >= role.Level) continue;
        const int64_t price = GetSkillGradeupRequirement(tables_, role, skillId).value();
        if (save.SkillPoint < 1) return;
        if (save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS) - price < reserve) return;
        handlers_.Serve(msg::role::SkillUp{typeId, skillId, price}, *player_);
      }
    }
  }
}

// Enchants the worn pieces, the best hero's first, with the materials that it holds, as far as the gas that is left
// once the next step of every hero is put aside goes.
void Career::enchant(int64_t reserve) {
  UserSaveData& save = player_->save;
  for (const int typeId : listHeroes() | std::views::reverse) {
    for (const auto& [slot, piece] : std::map(save.Role.at(typeId).Equipment)) {
      ItemCounts materials;
      for (const auto& [itemId, held] : save.Bag()) {
        const ItemRow& row = tables_.Get<ItemTable>().Item.At(itemId);
        if (row.Type == ItemType::TYPE_DEFAULT && row.Fumoable && row.FumoValue > 0) materials[itemId] = held;
      }
      if (materials.empty()) return;
      if (MissingFumoPoints(tables_, piece) <= 0) continue;
      const std::optional<FumoQuote> quote = QuoteFumo(tables_, piece, materials);
      if (!quote || save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS) - quote->gold < reserve) return;
      handlers_.Serve(msg::equipment::Fumo{typeId, piece.TypeId, slot, materials}, *player_);
    }
  }
}

bool Career::canPay(const Requirement* cost) const {
  const UserSaveData& save = player_->save;
  return cost && HasItems(save.Bag(), cost->item) && save.AmountOf(ResourceType::mRESOURCE_TYPE_GAS) >= cost->gold;
}

std::vector<int> Career::listHeroes() const {
  const auto& roles = player_->save.Role;
  std::vector<int> heroes;
  for (const auto& [typeId, role] : roles) {
    if (std::ranges::count(kRoster, typeId, &Squad::roleTypeId)) heroes.push_back(typeId);
  }
  std::ranges::stable_sort(heroes, {}, [&](int typeId) { return roles.at(typeId).Quality; });
  return heroes;
}

void PlayCareer(Career& career,
                const std::function<void(int planetId, const UserSaveData&, const TROOP::TroopData&)>& attack) {
  for (const auto& [planetId, row] : career.GetTables().Get<ChartTable>().Planet) {
    career.PrepareFor(planetId);
    const TROOP::TroopData fleet = career.GetFleet();
    attack(planetId, career.GetSave(), fleet);
    winWith(career, planetId, fleet);
  }
}

UserSaveData GrowToLevel(const Tables& tables, int level, int64_t userId) {
  Career career(tables, userId);
  const ChartTable& chart = tables.Get<ChartTable>();
  for (const auto& [planetId, row] : chart.Planet) {
    const int chapterId = chart.GetChapterIdByProgress(planetId).value();
    if (career.GetSave().Level >= level || chart.Chapter.At(chapterId).LevelLimit > level) break;
    career.PrepareFor(planetId);
    winWith(career, planetId, career.GetFleet());
  }
  career.GrowTo(level);
  return career.GetSave();
}

std::map<int, TROOP::TroopData> FleetsOfCareer(const Tables& tables) {
  std::map<int, TROOP::TroopData> fleets;
  Career career(tables);
  PlayCareer(career,
             [&](int planetId, const UserSaveData&, const TROOP::TroopData& fleet) { fleets[planetId] = fleet; });
  return fleets;
}

std::map<int, TROOP::TroopData> FleetsByLevel(const Tables& tables) {
  std::map<int, TROOP::TroopData> fleets;
  Career career(tables);
  const ChartTable& chart = tables.Get<ChartTable>();
  PlayCareer(career, [&](int planetId, const UserSaveData& player, const TROOP::TroopData& fleet) {
    // The experience of the day's last claims can carry the player a level or two past the one that the chapter asks,
    // within the same claims: a player who has just reached that level fields what it attacks the chapter with.
    const int askedLevel = chart.Chapter.At(chart.GetChapterIdByProgress(planetId).value()).LevelLimit;
    for (int level = askedLevel; level <= player.Level; ++level) fleets.try_emplace(level, fleet);
  });
  const int topLevel = tables.Get<UserTable>().Level.rbegin()->first;
  for (int level = career.GetSave().Level; level <= topLevel; ++level) {
    career.GrowTo(level);
    fleets.try_emplace(level, career.GetFleet());
  }
  return fleets;
}

const TROOP::TroopData& FleetOfLevel(const std::map<int, TROOP::TroopData>& fleetsByLevel, int level) {
  const auto above = fleetsByLevel.upper_bound(level);
  Assert(above != fleetsByLevel.begin(), fmt::format("the model player is never as low as level {}", level));
  return std::prev(above)->second;
}

}  // namespace tormelix::balance

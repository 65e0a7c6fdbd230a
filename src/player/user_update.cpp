// How a reply's `globalUpdate` reaches the player.
#include "core/traceback.h"
#include "player/binding_map.h"
#include "player/item.h"
#include "player/mail.h"
#include "player/role.h"
#include "player/user.h"

namespace tormelix::USER {
namespace {

using namespace AUTOBIND;

constexpr Binding<clsUser> kBindingMap[] = {
    {"NickName", kSetter<&clsUser::SetNickName>},
    {"ChangeNameTimes", kSetter<&clsUser::SetChangeNameTimes>},
    {"HeadId", kSetter<&clsUser::SetHeadId>},
    {"Exp", kSetter<&clsUser::SetExp>},
    {"Level", kSetter<&clsUser::SetLevel>},
    {"VipLevel", kSetter<&clsUser::SetVipLevel>},
    {"VipDeposit", kSetter<&clsUser::SetVipDeposit>},
    {"ChatData", kSetter<&clsUser::SetChatData>},
    // Only when the server has replaced it whole: the colony's model works on it in place.
    {"ColonyData", kSetter<&clsUser::SetColonyData>},
    {"SkillPoint", kSetter<&clsUser::SetSkillPoint>},
    {"SkillPointBuyCnt", kSetter<&clsUser::SetSkillPointBuyCnt>},
    {"TechPoint", kSetter<&clsUser::SetTechPoint>},
    {"CurrentNewbieEvent", kSetter<&clsUser::SetCurrentNewbieEventName>},
    {"OptionalGuideEventName", kSetter<&clsUser::SetOptionalGuideEventName>},
    {"LevelGuideEventName", kSetter<&clsUser::SetLevelGuideEventName>},
    {"LevelOneToLevelTwoGuideIsFinished", kSetter<&clsUser::SetLevelOneToLevelTwoGuideIsFinished>},
    {"AllThreeStarIsFinished", kSetter<&clsUser::SetAllThreeStarIsFinished>},
    {"RoleEvolveIsFinished", kSetter<&clsUser::SetRoleEvolveIsFinished>},
    {"Energy", kSetter<&clsUser::SetEnergy>},
    {"Gold", kSetter<&clsUser::SetGold>, kGetter<&clsUser::GetGold>},
    {"Cash", kSetter<&clsUser::SetCash>, kGetter<&clsUser::GetCash>},
    // Live objects work on the records of these four.
    {"Role", kReadOnly},
    {"Item", kReadOnly},
    {"Task", kReadOnly},
    {"Shop", kReadOnly},
};
constexpr AutoBinding<clsUser, UserSaveData> kBinding(kBindingMap);

// Hands each entry of a map to a setter of the player.
template <class Key, class Entry, auto Setter>
void setEach(clsUser& user, const Value& key, const Value& data) {
  if (const auto entries = DecodeServerData<std::map<Key, Entry>>(key, data)) {
    for (const auto& [name, entry] : *entries) (user.*Setter)(name, entry);
  }
}

// Hands the whole of the data to the module that owns it.
template <class Data, void (*Apply)(const Data&)>
void handOver(clsUser&, const Value& key, const Value& data) {
  if (const auto decoded = DecodeServerData<Data>(key, data)) Apply(*decoded);
}

template <class Prop>
std::optional<Prop> propOf(const Value& key, const Value& data, std::string_view name) {
  const Value* prop = data.Find(name);
  return prop ? DecodeServerData<Prop>(key, *prop) : std::nullopt;
}

void setSignInDate(clsUser& user, const Value& key, const Value& data) {
  // Unsigned and of 32 bits, so that no value lies outside the calendar.
  if (const auto date = propOf<uint32_t>(key, data, "date")) user.SetSignInDateTime(*date);
}

void setSignInRecord(clsUser& user, const Value& key, const Value& data) {
  if (const auto days = propOf<std::vector<int>>(key, data, "record")) user.SetNewSignInRecord(*days);
}

struct UpdateHandler {
  const char* key;
  void (*apply)(clsUser&, const Value& key, const Value& data);
};

// The player's own fields come first, so that the claimability tests of the later keys see the new level.
constexpr UpdateHandler kUpdateHandlers[] = {
    {"user", setEach<std::string, Value, &clsUser::Set>},
    {"resource", setEach<ResourceType, int64_t, &clsUser::SetResourceByType>},
    {"mail", handOver<MAIL::Commands, MAIL::Update>},
    {"item", handOver<ItemCounts, ITEM::Update>},
    {"role", handOver<Value, ROLE::Update>},
    {"dailytask", setEach<std::string, int, &clsUser::SetDailyTaskNumber>},
    {"achievementAccumulation", setEach<std::string, int64_t, &clsUser::SetAchievementAccumulationNumber>},
    {"achievementArmyQuality", setEach<int, int, &clsUser::SetAchievementArmyQuality>},
    {"achievementPlanet", setEach<std::string, StarRecord, &clsUser::SetAchievementPlanetStar>},
    {"newbieDataSet", setEach<std::string, bool, &clsUser::SetNewbieEventListElem>},
    {"levelGuide", setEach<int, bool, &clsUser::SetLevelGuideIsFinished>},
    {"optionalGuide", setEach<int, bool, &clsUser::SetOptionalGuideIsFinished>},
    {"signInDateTime", setSignInDate},
    {"signInSignRecord", setSignInRecord},
};

}  // namespace

Value clsUser::Get(std::string_view field) const { return kBinding.Get(*this, *save_, field); }

void clsUser::Set(std::string_view field, const Value& value) { kBinding.Set(*this, *save_, field, value); }

void Init() { NETWORK::SetUpdateSink(Update); }

void Update(const Value& globalUpdate) {
  const auto user = GetInstance();
  if (!user) return;
  for (const UpdateHandler& handler : kUpdateHandlers) {
    const Value* data = globalUpdate.Find(handler.key);
    if (data) ProtectedCall([&] { handler.apply(*user, handler.key, *data); });
  }
}

}  // namespace tormelix::USER

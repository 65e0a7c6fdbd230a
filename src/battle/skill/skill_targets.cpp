/*
 * Works out in three cached stages whom a skill affects: the warriors of both teams that pass the
 * row's filters, the regions laid out for a firing, and the targets picked in those regions. A
 * later stage asks for the earlier ones, so a request for the picks fills whatever is still empty.
 * Sides are not cached but judged at each query, since a status can swap them. DropPicks clears
 * the last two stages, and Forget clears all three along with the listeners that feed summons into
 * the first.
 */
#include "battle/skill/skill_targets.h"

#include <algorithm>
#include <ranges>

#include "battle/buff/buff.h"
#include "battle/buff/buffed_attr.h"
#include "battle/fight/team.h"
#include "battle/skill/base_skill.h"
#include "battle/skill/pick_strategy.h"
#include "battle/skill/region.h"
#include "battle/warrior/warrior.h"
#include "core/event.h"

namespace tormelix::SKILL {
namespace {

// Each id is read once: a new skill sorts every unit on the field. Two entries share an id only when they are one.
void sortById(EntityList& entities) {
  if (entities.size() < 2) return;
  std::vector<std::pair<ObjectId, Entity*>> keyed;
  keyed.reserve(entities.size());
  for (Entity* each : entities) keyed.emplace_back(each->GetOId(), each);
  // Pairs compare by id first, so the copies of one entity end up side by side, where unique can
  // remove them: the ids 7, 3, 7 become 3, 7.
  std::ranges::sort(keyed);
  const auto end = std::ranges::unique(keyed).begin();
  entities.resize(static_cast<size_t>(end - keyed.begin()));
  std::ranges::copy(std::ranges::subrange(keyed.begin(), end) | std::views::values, entities.begin());
}

EntityList listOf(Entity* entity) { return entity ? EntityList{entity} : EntityList(); }

}  // namespace

bool CampView::Holds(const Entity& entity) const { return &entity.GetTroop() == own ? reachesOwn : reachesEnemy; }

// The cheapest tests first: a new skill puts every unit on the field through them.
bool SkillTargets::CheckAvailable(const WARRIOR::clsWarrior& warrior) const {
  const SkillRow& row = skill_.GetRow();
  // A caster that is also the delegator needs both flags: either one being off keeps it out.
  if (!(row.IncludeMe || &warrior != &skill_.GetCaster()) ||
      !(row.IncludeDelegator || &warrior != &skill_.GetDelegator())) {
    return false;
  }
  const TargetFloor floor = warrior.GetGrid().GetFloor() > 0 ? TargetFloor::Air : TargetFloor::Ground;
  const HeroFilter kind = warrior.IsHero() ? HeroFilter::HeroesOnly : HeroFilter::NoHeroes;
  return (row.LandAir == TargetFloor::Both || row.LandAir == floor) &&
         (row.IncludeHero == HeroFilter::Any || row.IncludeHero == kind) && row.Reaches(warrior.GetRace());
}

const EntityList& SkillTargets::GetAvailable() {
  if (available_) return *available_;
  available_.emplace();
  const auto admit = [this](WARRIOR::clsWarrior* warrior) {
    if (CheckAvailable(*warrior)) available_->push_back(warrior);
  };
  // Both teams are listed whatever the row's Camp, because the BEWITCH status can swap the sides
  // later; GetCampView narrows the list at each query.
  TEAM::clsTeam& own = skill_.GetCaster().GetTeam();
  available_->reserve(own.GetAlives().size() + own.GetEnemyTeam()->GetAlives().size());
  for (size_t side = 0; TEAM::clsTeam * team : {&own, own.GetEnemyTeam()}) {
    std::ranges::for_each(team->GetAlives(), admit);
    // A summon is younger than all the others, so it goes to the end.
    summonListeners_[side++] = skill_.AddEventListener(*team, TEAM::EVENT_WARRIOR_ADD, admit);
  }
  sortById(*available_);
  return *available_;
}

// For CAMP_SELF the view starts as own yes, enemy no, and a bewitched caster turns it into own no,
// enemy yes. A camp that is neither CAMP_SELF nor CAMP_OPPO reaches both sides, and the swap
// leaves it so.
CampView SkillTargets::GetCampView() const {
  const TargetCamp camp = skill_.GetRow().Camp;
  CampView view{&skill_.GetCaster().GetTroop(), camp != CONST::CAMP_OPPO, camp != CONST::CAMP_SELF};
  if (BUFF::HasStatus(skill_.GetCaster(), BUFF::STATUS::BEWITCH)) std::swap(view.reachesOwn, view.reachesEnemy);
  return view;
}

EntityList SkillTargets::GetAvailableTargetList() {
  const EntityList& available = GetAvailable();
  EntityList inView;
  inView.reserve(available.size());
  std::ranges::copy_if(available, std::back_inserter(inView),
                       [view = GetCampView()](const Entity* each) { return view.Holds(*each); });
  return inView;
}

const RegionList& SkillTargets::GetRegionList(bool update) {
  if (regions_ && !update) return *regions_;
  releaseRegions();
  const SkillRow& row = skill_.GetRow();
  // The list is fixed by a skill's first cast, even when only an anchor rule needs it here.
  GetAvailable();
  const EntityList candidates = row.Point ? GetAvailableTargetList() : EntityList();

  RegionList regions;
  for (int i = 0; i < row.Region.Amount; ++i) {
    auto region =
        New<REGION::clsBase>(row.Region, skill_.GetCaster(), skill_.GetDelegator(), skill_.GetPoint(), row.Point);
    // A region that finds no point is released at once, so the list can be shorter than Amount.
    if (region->FindPoint(candidates)) {
      regions.push_back(std::move(region));
    } else {
      region->Release();
    }
  }
  // An empty result is kept too, so later calls do not search again until the regions are dropped
  // or `update` is set.
  return regions_.emplace(std::move(regions));
}

const EntityList& SkillTargets::GetPickedTargetList(bool update) {
  if (picked_ && !update) return *picked_;
  EntityList picked;
  for (const auto& region : GetRegionList(update)) {
    if (skill_.GetRow().BulletTarget == BulletAim::Region) {
      picked.push_back(region.get());
    } else {
      std::ranges::copy(PickInRegion(*region), std::back_inserter(picked));
    }
  }
  // Where regions overlap, the sort by id also removes the doubles, so a warrior picked in two of
  // them appears here once.
  sortById(picked);
  return picked_.emplace(std::move(picked));
}

Entity* SkillTargets::GetFirstPicked() {
  const EntityList& picked = GetPickedTargetList();
  return picked.empty() ? nullptr : picked.front();
}

EntityList SkillTargets::PickInRegion(REGION::clsBase& region) {
  const TargetSpec& target = skill_.GetRow().Target;
  // Picked in the order of the strategy, but delivered to in the order of their ids.
  const auto pick = [&](PickStrategy strategy, EntityList candidates) {
    EntityList picked = PICK_STRATEGY::GenPickedTargetList(strategy, target.StrategyParam, target.Amount, region,
                                                           std::move(candidates));
    sortById(picked);
    return picked;
  };
  const WARRIOR::clsWarrior* warrior = skill_.GetCaster().AsWarrior();
  // Only the default branch goes by the region's range, the camp and the row's filters. The others
  // name their candidates outright, so Caster yields the caster even where IncludeMe is off.
  switch (target.Strategy) {
    case PickStrategy::Region: return {&region};
    case PickStrategy::Point: return listOf(region.GetPoint().GetIsTarget() ? &region.GetPoint() : nullptr);
    case PickStrategy::Caster: return {&skill_.GetCaster()};
    case PickStrategy::Self: return {&skill_.GetDelegator()};
    case PickStrategy::Master: return listOf(warrior ? warrior->GetMaster() : nullptr);
    case PickStrategy::Servent: return pick(PickStrategy::Random, findServents());
    default: return pick(target.Strategy, region.GetRangedTargetList(GetAvailableTargetList()));
  }
}

EntityList SkillTargets::findServents() const {
  EntityList servents;
  for (WARRIOR::clsWarrior* warrior : skill_.GetCaster().GetTeam().GetAlives()) {
    if (warrior->GetMaster() == &skill_.GetCaster()) servents.push_back(warrior);
  }
  return servents;
}

void SkillTargets::releaseRegions() {
  if (!regions_) return;
  // Taken out of regions_ before the first Release, so that whatever a release sets off finds no
  // list of half-released regions.
  const RegionList regions = *std::exchange(regions_, std::nullopt);
  for (const auto& region : regions) region->Release();
}

void SkillTargets::DropPicks() {
  picked_.reset();
  releaseRegions();
}

void SkillTargets::Forget() {
  DropPicks();
  available_.reset();
  // The listeners must go with the list: admit pushes into available_ without checking that it is
  // there.
  for (EVENT::ListenerRef& listener : summonListeners_) EVENT::RemoveEventListener(std::exchange(listener, nullptr));
}

}  // namespace tormelix::SKILL

#include "screens/common/guide_targets.h"

#include <algorithm>
#include <iterator>

#include "content/tables/equipment_table.h"
#include "content/tables/zodiac_table.h"
#include "core/const.h"
#include "core/import.h"
#include "core/runtime.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "screens/common/guide_anchors.h"
#include "ui/ui_base.h"

namespace tormelix::GUIDE_TARGETS {
namespace {

// The path of the node that holds the one at that path.
std::string_view parentPath(std::string_view path) { return path.substr(0, path.rfind('.')); }

// What shows of each card of the camp's list within its view: a slot of a row stands for the card that it holds, so an
// empty slot beside the last card is room; a row that holds no card, as the bar above the locked ones, is one piece.
std::vector<engine::Rect> cardsInView(const engine::ScrollView& list) {
  const engine::Rect view = list.GetWorldBounds();
  std::vector<engine::Rect> shown;
  const auto add = [&](const engine::Node& piece) {
    const engine::Rect box = piece.GetWorldBounds();
    const double left = std::max(box.x, view.x), right = std::min(box.Right(), view.Right());
    const double bottom = std::max(box.y, view.y), top = std::min(box.Top(), view.Top());
    if (left < right && bottom < top) shown.push_back({left, bottom, right - left, top - bottom});
  };
  for (const engine::NodePtr& row : list.GetChildren()) {
    if (!row->IsShown()) continue;
    bool holds = false;
    for (const engine::NodePtr& slot : row->GetChildren()) {
      for (const engine::NodePtr& card : slot->GetChildren()) {
        if (!card->IsShown()) continue;
        add(*card);
        holds = true;
      }
    }
    if (!holds) add(*row);
  }
  return shown;
}

bool inView(const engine::Rect& box) {
  return engine::Rect{0, 0, CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()}.Overlaps(box);
}

}  // namespace

std::string_view Sight::GetLayout() const { return screen_.GetCProto().GetLayoutName(); }

void Sight::Keep(std::string_view path) {
  if (const auto& piece = screen_.Child<engine::Node>(path); piece.IsShown()) {
    Keep(std::string(path), piece.GetWorldBounds());
  }
}

void Sight::KeepRead(std::string_view path) {
  if (const auto& piece = screen_.Child<engine::Node>(path); piece.IsShown()) {
    KeepRead(std::string(path), piece.GetWorldBounds());
  }
}

const std::vector<SightDeclaration>& SightDeclarations() {
  static const std::vector<SightDeclaration> declarations = {
      // The lottery: its title, the free draws left today, of which its lesson speaks, the name, line and price of its
      // chosen draw, the advanced draw, and the name, line and price of each draw of ten, read before the other
      // controls.
      {.layout = Lottery::kLayout,
       .readFirst = {"title", "free_panel", "panel.btn_npc.title", "panel.btn_npc.note", "panel.btn_npc.img_price",
                     "panel.btn_npc.img_price.price", "panel.btn_money_1", "panel.btn_gold_10.title",
                     "panel.btn_gold_10.note", "panel.btn_gold_10.img_price", "panel.btn_gold_10.img_price.price",
                     "panel.btn_money_10.title", "panel.btn_money_10.note", "panel.btn_money_10.img_price",
                     "panel.btn_money_10.img_price.price"},
       .find = Lottery::FindInSight,
       .sought = Lottery::SoughtPaths},
      // A planet's window of the campaign: its rating and its close button, its loot, under its heading, its enemies
      // and its story, under its heading. The loot comes in entry by entry with the controls beside the fight button,
      // so that the room which the list leaves beside its entries is free.
      {.layout = CampaignEnemyInfo::kLayout,
       .spoken = {"panel.star_panel", "panel.btn_close", "panel.info_pve_panel.reward_heading", "panel.floors",
                  "panel.info_pve_panel.desc_heading", "panel.info_pve_panel.desc"}},
      // A battle's results: the stars won, and the loot.
      {.layout = BattleWin::kLayout,
       .spoken = {"win_panel.assess_star_panel"},
       .find = BattleWin::FindInSight,
       .sought = BattleWin::SoughtPaths},
      // A colony planet's reward: its gas, at its rate, and the reward.
      {.layout = ColonyReward::kLayout,
       .spoken = {"attack_panel.rate_name", "attack_panel.gas", "attack_panel.rate", "attack_panel.reward_name",
                  "attack_panel.reward"}},
      {.layout = ColonyEnemyInfo::kLayout,
       .find = ColonyEnemyInfo::FindInSight,
       .sought = ColonyEnemyInfo::SoughtPaths},
      {.layout = LadderEnemyInfo::kLayout,
       .find = LadderEnemyInfo::FindInSight,
       .sought = LadderEnemyInfo::SoughtPaths},
      // A purchase: the picture and name of what is bought, and its price.
      {.layout = Purchase::kLayout,
       .spoken = {"bg_panel.items", "bg_panel.text_name", "bg_panel.price"},
       .find = Purchase::FindInSight,
       .sought = Purchase::SoughtPaths},
      {.layout = TrialDifficulty::kLayout,
       .find = TrialDifficulty::FindInSight,
       .sought = TrialDifficulty::SoughtPaths},
      // The dipper's enemies: the rule of the fight.
      {.layout = DipperFightInfo::kLayout, .spoken = {"bg_panel.desc"}},
      // A constellation of the zodiac: its enemies, under their heading, each floor by its name, and the rule of
      // skipping.
      {.layout = ZodiacStars::kLayout,
       .spoken = {"panel.battle_array.heading", "panel.battle_array.kong", "panel.battle_array.kong_name",
                  "panel.battle_array.lu", "panel.battle_array.lu_name", "panel.pass_hint"}},
      // The zodiac: its title and its panel of rule, coins and ranking.
      {.layout = Zodiac::kLayout,
       .spoken = {"title", "panel.heading", "panel.btn_rule", "panel.desc", "panel.coin_plate", "panel.btn_ranking",
                  "panel.btn_restart"},
       .find = Zodiac::FindInSight,
       .sought = Zodiac::SoughtPaths},
      {.layout = SummonCamp::kLayout, .find = SummonCamp::FindInSight, .sought = SummonCamp::SoughtPaths},
      {.find = Nebula::FindInSight},
      {.layout = Colony::kLayout, .find = Colony::FindInSight},
      // The hero window: a line that tells the player to close it speaks of nothing on it.
      {.layout = HeroWindow::kLayout, .closing = {"hero_panel.btn_close"}, .find = HeroWindow::FindInSight},
      {.layout = MainPanel::kFile, .find = MainPanel::FindInSight},
  };
  return declarations;
}

std::vector<std::string> DeclaredPaths(const SightDeclaration& declaration) {
  std::vector<std::string> paths(declaration.readFirst.begin(), declaration.readFirst.end());
  paths.insert(paths.end(), declaration.spoken.begin(), declaration.spoken.end());
  paths.insert(paths.end(), declaration.closing.begin(), declaration.closing.end());
  if (declaration.sought) std::ranges::copy(declaration.sought(), std::back_inserter(paths));
  return paths;
}

bool ClosesScreen(std::string_view layout, std::string_view path) {
  return std::ranges::any_of(SightDeclarations(), [&](const SightDeclaration& declaration) {
    return declaration.layout == layout && std::ranges::find(declaration.closing, path) != declaration.closing.end();
  });
}

void KeepDeclared(Sight& sight) {
  if (ClosesScreen(sight.GetLayout(), sight.GetPath())) sight.KeepNothing();
  for (const SightDeclaration& declaration : SightDeclarations()) {
    if (!declaration.layout.empty() && sight.GetLayout() == declaration.layout) {
      for (const std::string_view path : declaration.readFirst) sight.KeepRead(path);
      for (const std::string_view path : declaration.spoken) sight.Keep(path);
    }
    if (declaration.find) declaration.find(sight);
  }
}

void Lottery::FindInSight(Sight& sight) {
  if (sight.GetLayout() == kLayout && sight.GetPath() != kFirstDraw) sight.KeepRead(kChosenDraw);
}

void ColonyEnemyInfo::FindInSight(Sight& sight) {
  if (sight.GetLayout() != kLayout) return;
  for (const std::string& path : TeamWindow::PiecePaths(kInfoPanel)) sight.Keep(path);
}

std::vector<std::string> LadderEnemyInfo::SoughtPaths() {
  std::vector<std::string> paths = TeamWindow::PiecePaths(kInfoPanel);
  paths.push_back(FormationsPath());
  return paths;
}

void LadderEnemyInfo::FindInSight(Sight& sight) {
  if (sight.GetLayout() != kLayout) return;
  const UI_BASE::clsUIBase& rival = sight.GetScreen();
  for (const std::string& path : TeamWindow::PiecePaths(kInfoPanel)) {
    sight.KeepBeside(path, rival.Child<engine::Node>(path).GetWorldBounds());
  }
  for (const engine::Rect& row : UI_BASE::RowsInView(rival.Child<engine::ScrollView>(FormationsPath()))) {
    sight.KeepBeside(fmt::format("a row of {}", FormationsPath()), row);
  }
}

void Purchase::FindInSight(Sight& sight) {
  if (sight.GetLayout() != kLayout) return;
  const UI_BASE::clsUIBase& purchase = sight.GetScreen();
  if (!purchase.GetLabelText(kDescription).empty()) {
    sight.KeepBeside(std::string(kDescription), purchase.Child<engine::Node>(kDescription).GetWorldBounds());
  }
  for (const engine::Rect& row : UI_BASE::RowsInView(purchase.Child<engine::ScrollView>(kDescriptionList))) {
    sight.KeepBeside(fmt::format("a row of {}", kDescriptionList), row);
  }
}

void TrialDifficulty::FindInSight(Sight& sight) {
  if (sight.GetLayout() != kLayout) return;
  if (const auto* title = dynamic_cast<const engine::Widget*>(sight.GetScreen().GetChildByPath(kTitle)))
    sight.KeepBeside(std::string(kTitle), title->GetTransformToWorld().Bounds(title->GetInkBounds()));
}

std::vector<std::string> Zodiac::SoughtPaths() {
  std::vector<std::string> names;
  for (int constellation = 1; constellation <= kZodiacConstellations; ++constellation) {
    if (const ZodiacRow* row = GImport<ZodiacTable>().Zodiac.Find(constellation)) {
      names.push_back(fmt::format("{}.{}", row->UIName, kSignName));
    }
  }
  return names;
}

void BattleWin::FindInSight(Sight& sight) {
  if (sight.GetLayout() != kLayout) return;
  const auto& loot = sight.GetScreen().Child<engine::ScrollView>(kLoot);
  if (!loot.IsShown()) return;
  for (const auto& row : loot.GetContent().GetChildren()) {
    if (row->IsShown()) sight.Keep(fmt::format("{}.{}", kLoot, row->GetName()), row->GetWorldBounds());
  }
}

void Zodiac::FindInSight(Sight& sight) {
  if (sight.GetLayout() != kLayout) return;
  for (const std::string& name : SoughtPaths()) sight.Keep(name);
}

void SummonCamp::FindInSight(Sight& sight) {
  if (sight.GetLayout() != kLayout) return;
  const UI_BASE::clsUIBase& camp = sight.GetScreen();
  const bool starSkill = sight.GetStep().Button.kind == GuideButton::Kind::StarSkillCard;
  if (starSkill) sight.KeepRead(kTechPoints);
  // Its tabs and its race tabs beside the lit one, which the player reads before the cards to choose where to go next.
  const engine::Node* tab = camp.GetChildByPath(kStarSkillTabButton);
  for (const auto& [tabs, path] : {std::pair{tab ? tab->GetParent() : nullptr, parentPath(kStarSkillTabButton)},
                                   std::pair{camp.GetChildByPath(kRacePanel), kRacePanel}}) {
    if (!tabs || !tabs->IsShown()) continue;
    for (const auto& other : tabs->GetChildren()) {
      if (const engine::Rect box = other->GetWorldBounds(); other->IsShown() && !sight.HoldsLitPoint(box))
        sight.KeepRead(fmt::format("{}.{}", path, other->GetName()), box);
    }
  }
  // A star skill's card keeps the technology points in sight rather than the other cards.
  if (const auto* cards = starSkill ? nullptr : dynamic_cast<const engine::ScrollView*>(camp.GetChildByPath(kCards))) {
    for (const engine::Rect& card : cardsInView(*cards)) sight.KeepBeside(fmt::format("a card of {}", kCards), card);
  }
}

void Nebula::FindInSight(Sight& sight) {
  const engine::Node* lit = sight.GetLit();
  if (!sight.GetPath().starts_with(kPlanetButton) || !lit || !lit->GetParent()) return;
  const std::string_view planet = kPlanetButton.substr(kPlanetButton.rfind('.') + 1);
  for (const auto& piece : lit->GetParent()->GetChildren()) {
    const engine::Rect box = piece->GetWorldBounds();
    const auto* button = dynamic_cast<const engine::Widget*>(piece.get());
    const bool unreached = piece->GetName().starts_with(planet) && button && !button->IsTouchable();
    if (piece->IsShown() && (piece->GetName().starts_with(kPlanetName) || unreached) && inView(box)) {
      sight.KeepBeside(fmt::format("{}.{}", parentPath(kPlanetButton), piece->GetName()), box);
    }
  }
  const auto constellation = GUIDE_ANCHORS::Find(Constellation::kLayout);
  const engine::Node* stars = constellation && constellation->GetCProto().IsShown()
                                  ? constellation->GetChildByPath(Constellation::kStarsWon)
                                  : nullptr;
  if (stars && stars->IsShown()) sight.KeepRead("the stars won on the nebula", stars->GetWorldBounds());
}

void Colony::FindInSight(Sight& sight) {
  // Attacking a planet from its reward's window, the view of planets stands behind it.
  const std::shared_ptr<const UI_BASE::clsUIBase> behind =
      sight.GetLayout() == ColonyReward::kLayout ? GUIDE_ANCHORS::Find(kLayout) : nullptr;
  if (const auto* colony = dynamic_cast<const Colony*>(behind ? behind.get() : &sight.GetScreen())) {
    if (const std::optional<engine::Rect> home = colony->GetHomePlanet()) sight.Keep("the player's own planet", *home);
    // The player looks at what he attacks while he reads of it.
    if (const std::optional<engine::Rect> chosen = behind ? colony->GetChosenPlanet() : std::nullopt)
      sight.KeepRead("the planet attacked", *chosen);
  }
}

void MainPanel::FindInSight(Sight& sight) {
  if (sight.GetLayout() != kFile) return;
  // Over a nebula's planets, the player reads their names to find the next.
  for (const std::string_view layout : Nebula::kLayouts) {
    const auto nebula = GUIDE_ANCHORS::Find(layout);
    const engine::Node* planets =
        nebula && nebula->GetCProto().IsShown() ? nebula->GetChildByPath(parentPath(Nebula::kPlanetButton)) : nullptr;
    if (!planets) continue;
    const std::string_view planet = Nebula::kPlanetButton.substr(Nebula::kPlanetButton.rfind('.') + 1);
    for (const auto& piece : planets->GetChildren()) {
      const engine::Rect box = piece->GetWorldBounds();
      if (!piece->IsShown() || !inView(box)) continue;
      const std::string name = fmt::format("{}.{}", parentPath(Nebula::kPlanetButton), piece->GetName());
      if (piece->GetName().starts_with(Nebula::kPlanetName)) sight.KeepRead(name, box);
      if (piece->GetName().starts_with(planet)) sight.Keep(name, box);
    }
  }
  for (const std::string_view layout : kOverStarMap) {
    if (const auto screen = GUIDE_ANCHORS::Find(layout); screen && screen->GetCProto().IsShown()) return;
  }
  // The nebula in front turns by itself while the bubble stands still: the names are read wherever they pass.
  if (const StarMap* map = Service<StarMap>().get()) {
    for (const engine::Rect& plate : map->GetSweptPlateBounds()) {
      if (inView(plate)) sight.KeepRead("a name plate of the star map", plate);
    }
  }
}

void HeroWindow::FindInSight(Sight& sight) {
  if (const auto* hero = dynamic_cast<const HeroWindow*>(&sight.GetScreen())) {
    for (int slot = 1; slot <= EQUIPMENT_NUM; ++slot) {
      if (const std::optional<engine::Rect> box = hero->FindEquipSlot(slot)) {
        sight.KeepBeside(fmt::format("{}{}", kEquipSlotButton, slot), *box);
      }
    }
  }
}

}  // namespace tormelix::GUIDE_TARGETS

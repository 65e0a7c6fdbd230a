/*
 * Builds a hero's head from a layout and fills in its picture, plus the level, stars and quality
 * that ShowType asks for. Each value comes from the options or, where they leave it out, from the
 * player's own hero. The factory functions at the end only gather options, and Init applies them.
 * The level kept in the options is also what the role update listener compares with, so SetLevel
 * has to keep it current. A tap is judged over the whole touch, with one flag carried from its
 * start to its end.
 */
#include "screens/common/role_head.h"

#include <cmath>

#include "content/tables/skill_table.h"
#include "core/import.h"
#include "player/role.h"
#include "player/user.h"
#include "ui/armature.h"
#include "ui/widget/readable_text.h"

namespace tormelix::ROLE_HEAD {
namespace {

// A longer step between two moves is a flick of the list beneath, and no tap.
constexpr double kMaxTapStep = 10;
constexpr double kCrampedScale = 0.7;

// Takes each axis alone and in both directions, and the limit itself is still within bounds.
// Against 10 by 10, (10, -10) does not exceed and (3, -11) does.
bool exceeds(engine::Vec2 offset, engine::Size limit) {
  return std::abs(offset.x) > limit.width || std::abs(offset.y) > limit.height;
}

// Fails for a hero the player does not own, so a head for such a hero must be given every value
// that its ShowType shows.
ROLE::clsRole& ownHero(int typeId) {
  const auto hero = USER::GetPlayer().FindRole(typeId);
  if (!hero) Fail(fmt::format("the player has no hero {}", typeId));
  return *hero;
}

// Fills all three values, so a head made from a rank never has to look up the player's own hero.
clsRoleHead::OCI infoOf(int typeId, const RoleRank& rank) {
  const auto [level, star, quality] = rank;
  return {.TypeId = typeId, .Level = level, .Star = star, .Quality = quality};
}

}  // namespace

clsRoleHead::clsRoleHead(OCI oci) : clsUIBase({.jsonPath = "publish/soldier_info_panel.json"}), oci_(std::move(oci)) {}

void clsRoleHead::Init() {
  clsUIBase::Init();
  EnableNodeEvent(true);
  SetAutoRelease(true);
  SetImage("btn_hero.picture", GetIconPath());
  const int typeId = oci_.TypeId;
  // ShowType is tested bit by bit: 5 is 1 + 4, which shows level and quality but no stars. The
  // player's hero is looked up only for a part that is both shown and absent from the options.
  if (oci_.ShowType & HEAD_QUALITY) SetQuality(oci_.Quality ? *oci_.Quality : ownHero(typeId).GetQuality());
  if (oci_.ShowType & HEAD_STAR) SetStar(oci_.Star ? *oci_.Star : ownHero(typeId).GetStar());
  if (oci_.ShowType & HEAD_LEVEL) SetLevel(oci_.Level ? *oci_.Level : ownHero(typeId).GetLevel());
  // The option is a width, not a factor: 48 on a head 96 wide gives a scale of 0.5.
  if (oci_.scale) SetScale(*oci_.scale / GetSize().width);
  if (oci_.callback) listenForTaps();
}

void clsRoleHead::OnRelease() {
  // A touch that ends after the release then finds no callback, and whatever the callback had
  // captured is let go.
  oci_.callback = nullptr;
  clsUIBase::OnRelease();
}

std::string clsRoleHead::GetIconPath() const {
  // A star skill's id belongs to another table, so this comes before the role lookup, and IsIcon
  // has no effect on it.
  if (oci_.IsStarSkill) return GImport<SkillTable>().Skill.At(oci_.TypeId).IconPath;
  const RoleRow& row = GImport<RoleTable>().Role.At(oci_.TypeId);
  return oci_.IsIcon ? row.IconPath : row.ThumbnailPath;
}

void clsRoleHead::SetLevel(int level) {
  // Kept so that the listener can tell a new level from the one already shown.
  oci_.Level = level;
  SetLabelText("btn_hero.grade", "Lv.{}", level);
  SetVisible("btn_hero.grade", true);
}

void clsRoleHead::SetStar(int star) {
  SetImage("btn_hero.star_panel", fmt::format("publish/ui/hero/star_{}.png", star));
  SetVisible("btn_hero.star_panel", true);
}

void clsRoleHead::SetQuality(int quality) {
  SetImage("btn_hero.quality_panel", fmt::format("publish/ui/hero/pj_{}.png", quality));
  SetVisible("btn_hero.quality_panel", true);
}

void clsRoleHead::SetScale(double scale) {
  clsUIBase::SetScale(scale);
  auto& level = Child<engine::Label>("btn_hero.grade");
  UI_BASE::KeepReadable(level, scale);
  // On a head 96 wide, a width of 68 gives 0.708 and keeps the layout's positions, while 67 gives
  // 0.698 and moves the level and the stars.
  if (scale >= kCrampedScale) return;
  // Above the stars the enlarged level would cover the face, so the two go to opposite edges.
  level.SetAnchor({0.5, 0});
  level.SetPosition(GetSize().At({0.5, -0.04}));
  Child("btn_hero.star_panel").SetPosition(GetSize().At({0.5, 0.92}));
}

// Sets the picture's scale outright to 1 or -1, so mirroring twice does not turn it back.
void clsRoleHead::SetMirrored(bool mirrored) { Child("btn_hero.picture").SetScale(mirrored ? -1 : 1, 1); }

// The listener lies on a part of the head's own node, which holds the head.
void clsRoleHead::listenForTaps() {
  engine::Node& panel = Child("btn_hero");
  panel.AddTouchListener({
      .covers = [&panel](engine::Vec2 point) { return panel.HitTest(point); },
      .began =
          [this](engine::Touch&) {
            tapCancelled_ = false;
            return true;
          },
      .moved =
          [this, &panel](engine::Touch& touch) {
            // Two things cancel a tap: drifting from the start by more than the panel's own size,
            // or a single step of more than 10 on either axis. The |= keeps the touch cancelled
            // even if the finger comes back.
            tapCancelled_ |= exceeds(panel.ToLocal(touch.position) - panel.ToLocal(touch.start), panel.GetSize()) ||
                             exceeds(touch.Delta(), {kMaxTapStep, kMaxTapStep});
          },
      .ended =
          [this, &panel](engine::Touch& touch) {
            // Called through a copy, because the callback may release this head, and OnRelease
            // empties the original while it would still be running.
            const TapCb callback = oci_.callback;
            if (callback && !tapCancelled_ && panel.HitTest(touch.position)) callback(oci_.TypeId);
          },
  });
}

void clsRoleHead::SetEventListener() {
  AddEventListener(ownHero(oci_.TypeId), ROLE::EVENT_ROLE_UPDATE, [this](const ROLE::RoleUpdate& update) {
    if (update.key == "Exp") playEffect("levelup_unfull");
    // An update to the level already shown plays nothing. If no level was ever set, the comparison
    // holds for any value and the effect plays.
    if (update.key == "Level" && update.to != oci_.Level) {
      playEffect("levelup_full");
      SetLevel(static_cast<int>(update.to));
    }
  });
}

void clsRoleHead::playEffect(std::string_view armatureName) {
  const auto effect = AddChildByPath("btn_hero", ARMATURE::Create(armatureName));
  effect->SetScale(1);
  effect->SetPosition(Child("btn_hero").GetSize().Center());
  // The callback holds a plain pointer, since a shared one stored in the effect would make the
  // effect keep itself alive.
  effect->Play(
      {.name = "play1", .loop = 1, .onEnd = [this, ended = effect.get()] { RemoveChildByPath("btn_hero", ended); }});
}

std::shared_ptr<clsRoleHead> Create(clsRoleHead::OCI oci) { return New<clsRoleHead>(std::move(oci)); }

std::shared_ptr<clsRoleHead> CreateByRole(const ROLE::clsRole& role) {
  return CreateByRole(role.GetTypeId(), role.GetRank());
}

std::shared_ptr<clsRoleHead> CreateByRole(int typeId, const RoleRank& rank) {
  clsRoleHead::OCI oci = infoOf(typeId, rank);
  oci.IsIcon = true;
  return Create(std::move(oci));
}

std::shared_ptr<clsRoleHeadTable> CreateRoleHeadTable(const std::vector<std::shared_ptr<ROLE::clsRole>>& heroList,
                                                      const TapCb& callback) {
  auto row = New<clsRoleHeadTable>();
  int number = 0;
  for (const auto& hero : heroList) {
    // Slots count from 1, so the first hero goes to "item_1". The list must not be longer than the
    // layout has slots.
    const std::string slot = fmt::format("item_{}", ++number);
    clsRoleHead::OCI oci = infoOf(hero->GetTypeId(), hero->GetRank());
    oci.scale = row->Child(slot).GetSize().width;
    oci.callback = callback;
    row->AddChildByPath(slot, Create(std::move(oci)));
  }
  return row;
}

}  // namespace tormelix::ROLE_HEAD

/*
 * Builds a window that compares the fragments held with those needed and lists where to find more,
 * and a second one that sets a hero's previous star beside its current one. The fragment window
 * redraws its held amount through a callback and chooses its layout group by isSummon_. The result
 * window takes just the old combat value from its caller and reads the rest from the hero, so it
 * has to be created after the star has risen. The namespace's Init registers the fragment window
 * as a feature, which lets other code open it by key.
 */
#include "screens/hero/role_starlevel_window.h"

#include "core/event.h"
#include "core/log.h"
#include "core/step_hook.h"
#include "engine/widgets/scroll_view.h"
#include "player/item.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/hero_window.h"
#include "screens/common/item_grid.h"
#include "screens/common/role_head.h"
#include "screens/hero/gain_way.h"
#include "screens/hero/held_amount.h"
#include "ui/armature.h"
#include "ui/widget/property_info.h"

namespace tormelix::ROLE_STARLEVEL_WINDOW {
namespace {

constexpr double kHeadWidth = 100;

}  // namespace

clsRoleTransformDebris::clsRoleTransformDebris(ItemCounts debris, bool isSummon, bool isNotRole)
    : clsWindowBase({.jsonPath = "publish/ui_hero_debris_gain.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      isSummon_(isSummon),
      isNotRole_(isNotRole) {
  // The check has to come before begin() is dereferenced. One entry is used, the first: a map of
  // fragment 1001 to 30 gives fragment_ 1001 and needed_ 30, and further entries are ignored.
  Assert(!debris.empty(), "role must have debris!");
  fragment_ = debris.begin()->first;
  needed_ = debris.begin()->second;
}

void clsRoleTransformDebris::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("bg_panel.btn_back");
  GUIDE_ANCHORS::Register(*this);
  const ItemRow& item = ITEM::GetItemDatas().At(fragment_);
  // The layout names run opposite to the flag: true shows the non_summon group, false the summon
  // group.
  const std::string_view shown = isSummon_ ? "bg_panel.non_summon" : "bg_panel.summon";
  SetVisible(shown, true);
  SetLabelText(std::string(shown) + ".title", item.Name);
  if (isSummon_) {
    SetLabelText("bg_panel.non_summon.needed", "{}", needed_);
    const RoleRow* role = ROLE::GetRoleData(ROLE::GetRoleTypeIdByDebris(fragment_));
    // The hero's description is used when the fragment belongs to a hero. The item's own text
    // stands in when the caller says it is no hero, or when no hero row is found.
    SetLabelText("bg_panel.non_summon.desc", isNotRole_ || !role ? item.Desc : role->Desc);
  } else {
    // This group prints the needed amount with a slash, to follow the owned label: 12 held of 30
    // reads as 12 and /30. The other group has a plain number.
    SetLabelText("bg_panel.summon.needed", "/{}", needed_);
  }
  showOwned();
  // The amount is drawn once above, and showOwned is handed over to be run again for later
  // changes.
  HELD_AMOUNT::Follow(*this, listener_, fragment_, [this] { showOwned(); });
  // The cell is given an amount of 0, since the labels already show how many are held.
  auto info = ITEM_WINDOW::GridInfoOf(fragment_, 0, 96);
  AddChildByPath("bg_panel.items_1", New<ITEM_WINDOW::clsItemGrid>(info));
  showWays();
}

// Writes both groups, though one of them is shown, so it need not look at isSummon_.
void clsRoleTransformDebris::showOwned() {
  const int owned = ITEM::GetAmountByTypeId(fragment_);
  SetLabelText("bg_panel.summon.owned", "{}", owned);
  SetLabelText("bg_panel.non_summon.owned", "{}", owned);
}

// Picks one of three outcomes. Stages to travel to win over descriptive text, even if the item has
// both; with neither, the list is hidden and the item id is logged as a gap in the table.
void clsRoleTransformDebris::showWays() {
  const ItemRow& item = ITEM::GetItemDatas().At(fragment_);
  auto& list = Child<engine::ScrollView>("bg_panel.gain_way");
  if (item.GainWay && !item.GainWay->fight_nebular.empty()) {
    RemoveChildByPath("bg_panel.gain_way");
    SetVisible("bg_panel.gain_way", true);
    SetVisible("bg_panel.text", false);
    for (const GAIN_WAY_BTN::Entry& entry : GAIN_WAY_BTN::EntriesOf(item.GainWay->fight_nebular)) {
      // Copied to locals so that the button's callback does not capture the window. The held
      // amount is read when the button is pressed, not now: 30 needed with 12 held at that time
      // passes 18.
      const int fragment = fragment_;
      const int needed = needed_;
      AddChildByPath(
          "bg_panel.gain_way",
          GAIN_WAY_BTN::Create(entry.track, entry.chapter, entry.nebula, entry.planet,
                               GAIN_WAY_BTN::IsConquered(entry.planetId, entry.track), [entry, fragment, needed] {
                                 GAIN_WAY_BTN::Travel(entry.planetId, entry.track, fragment,
                                                      needed - ITEM::GetAmountByTypeId(fragment));
                               }));
    }
    // Comes after the loop, since the content is fitted to the entries added.
    list.FitContent();
  } else if (item.GainWay && !item.GainWay->desc.empty()) {
    SetVisible("bg_panel.gain_way", false);
    SetVisible("bg_panel.text", true);
    std::string text;
    // Every line gets a newline in front, so the text starts with an empty line: two lines a and b
    // take up three.
    for (const std::string& line : item.GainWay->desc) text += "\n" + line;
    SetLabelText("bg_panel.text", text);
  } else {
    SetVisible("bg_panel.gain_way", false);
    GPrintf("item: {}   Must have gainway, check the excel sheet!!!", fragment_);
  }
}

clsRoleStarupResult::clsRoleStarupResult(std::shared_ptr<ROLE::clsRole> role, int64_t oldCombat)
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::StarUp::kLayout),
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      role_(std::move(role)),
      oldCombat_(oldCombat) {
  // The window shows the hero at one star less, so a hero at star 1 would have no earlier state to
  // show.
  Assert(role_->GetStar() > 1, "role_star must have star more than one !");
}

void clsRoleStarupResult::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  const ROLE::clsRole& hero = *role_;
  const int star = hero.GetStar();
  // A hero now at star 3 gives a head with 2 stars and one with 3. Level and quality are the
  // current ones on both, so the star is the sole difference.
  for (const auto& [holder, shownStar] : {std::pair{"panel.hero_before", star - 1}, {"panel.hero_after", star}}) {
    AddChildByPath(holder, ROLE_HEAD::Create({.TypeId = hero.GetTypeId(),
                                              .Level = hero.GetLevel(),
                                              .Star = shownStar,
                                              .Quality = hero.GetQuality(),
                                              .scale = kHeadWidth}));
  }
  SetLabelText("panel.combat.value", "{}", oldCombat_);
  const int64_t gain = hero.GetCombat() - oldCombat_;
  // An unchanged combat value leaves the label empty instead of showing +0; a rise from 1000 to
  // 1200 shows +200.
  SetLabelText("panel.combat.gain", gain == 0 ? std::string() : fmt::format("+{}", gain));
  int index = 1;
  // The order of this list decides the slots: health goes to attribute_1, attack to attribute_2
  // and defence to attribute_3.
  for (const Attribute attribute : {Attribute::MaxHp, Attribute::Attack, Attribute::Defence}) {
    const StatsViewRow* config = ROLE::GetAttrConfig(attribute);
    // The old value is not stored anywhere: the hero is asked for the same attribute at the lower
    // star. A missing value counts as 0.
    const double before = hero.GetDynaAttr(attribute, {}, star - 1).value_or(0);
    const double after = hero.GetDynaAttr(attribute, {}, star).value_or(0);
    // Percent attributes are held as fractions, so both the old value and the gain are multiplied
    // by 100: 0.125 becomes 12.5. Without a config row the name is blank, the scale 1 and the
    // precision 0.
    const double scale = config && config->Percent ? 100 : 1;
    AddChildByPath(
        fmt::format("panel.attribute_{}", index++),
        PROPERTY_INFO::CreatePropertyInfo(config ? config->Name : "", before * scale, (after - before) * scale, {},
                                          config ? config->Precision : 0, config && config->Percent));
  }
  const auto effect = AddChildByPath("panel.title", ARMATURE::Create("change_successful"), -1);
  // The effect is a child of the title, so its position is in the title's own space and half the
  // title's size centres it.
  effect->SetPosition(Child("panel.title").GetSize().Center());
  effect->GetNode()->SetScale(2);
  effect->Play({.name = "play1"});
  SetTouchCb("panel.btn_close", engine::TouchPhase::Ended, [this](const auto&) {
    Close();
    HOOK::DoStep(GUIDE_STEP::HeroUPStar_8);
  });
}

void clsRoleStarupResult::afterOpen() {
  clsWindowBase::afterOpen();
  // Reported here and not in Init, so that the guide moves on when the window has opened.
  HOOK::DoStep(GUIDE_STEP::HeroUPStar_7);
}

std::shared_ptr<clsRoleTransformDebris> Create(const ItemCounts& debris, bool isSummon, bool isNotRole) {
  return WINDOW_BASE::Create<clsRoleTransformDebris>(debris, isSummon, isNotRole);
}

std::shared_ptr<clsRoleTransformDebris> Open(const ItemCounts& debris, bool isSummon, bool isNotRole) {
  auto window = Create(debris, isSummon, isNotRole);
  window->Open();
  return window;
}

// Returns the window unopened, unlike Open above; the caller has to open it. The parent is
// ignored.
std::shared_ptr<clsRoleStarupResult> CreateStarupResult(std::shared_ptr<ROLE::clsRole> role, int64_t oldCombat,
                                                        clsObject* /*parentWindow*/) {
  return WINDOW_BASE::Create<clsRoleStarupResult>(std::move(role), oldCombat);
}

void Init() {
  FEATURES::Register(kFragmentWindow, [](const ItemCounts& debris, bool isSummon, bool isNotRole) {
    Open(debris, isSummon, isNotRole);
  });
}

}  // namespace tormelix::ROLE_STARLEVEL_WINDOW

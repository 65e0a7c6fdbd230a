/*
 * Shows the outcome of a quality rise that has already been applied to the hero. The old state is
 * therefore rebuilt: heads, names and hit points are asked for again at one quality lower, while
 * the old combat power has to come from the caller. Init fills the window once and picks between
 * two layouts, with a skill panel or with a shortened frame. The caller's callback is held until
 * the window begins to close.
 */
#include "screens/hero/evolve_result.h"

#include "core/util.h"
#include "player/role.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/hero_skill_tips.h"
#include "screens/common/role_head.h"
#include "screens/hero/hero_role_window.h"
#include "ui/armature.h"
#include "ui/widget/property_info.h"

namespace tormelix::ROLE_EVOLVE_WINDOW {
namespace {

constexpr double kHeadWidth = 100;

// The text is read as base 16, so "FF8000" gives 16744448. std::stoul throws when the text doesn't
// start with a hex number, so a quality row needs a valid ColorValue.
engine::Color colorOf(const std::string& hex) {
  return UTIL::IntToC3b(static_cast<uint32_t>(std::stoul(hex, nullptr, 16)));
}

}  // namespace

clsRoleEvolveResult::clsRoleEvolveResult(std::shared_ptr<ROLE::clsRole> hero, int64_t oldCombat,
                                         std::function<void()> callback)
    : clsWindowBase({.jsonPath = "publish/ui_hero_color_change.json",
                     .OpenType = WINDOW_BASE::OPEN_SCALE,
                     .CloseType = WINDOW_BASE::CLOSE_SCALE,
                     .IsBucketBottom = false,
                     .AutoClose = true}),
      hero_(std::move(hero)),
      oldCombat_(oldCombat),
      callback_(std::move(callback)) {}

void clsRoleEvolveResult::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  const ROLE::clsRole& hero = *hero_;
  // The quality after the rise. With q = 5, the left head and name are drawn for 4 and the right
  // ones for 5; level and star are today's on both sides.
  const int q = hero.GetQuality();
  const std::string& name = hero.GetConfig().Name;
  for (const auto& [holder, label, quality] : {std::tuple{"panel.hero_change_before", "panel.hero_name_before", q - 1},
                                               std::tuple{"panel.hero_change_later", "panel.hero_name_later", q}}) {
    AddChildByPath(holder, ROLE_HEAD::Create({.TypeId = hero.GetTypeId(),
                                              .Level = hero.GetLevel(),
                                              .Star = hero.GetStar(),
                                              .Quality = quality,
                                              .scale = kHeadWidth,
                                              .ShowType = ROLE_HEAD::HEAD_QUALITY}));
    const QualityViewRow* view = ROLE::GetQualityViewData(quality);
    // A quality without a view row still gets the bare name, and the label then keeps the colour
    // it has in the layout.
    SetLabelText(label, view && view->ExtraText ? name + " " + *view->ExtraText : name);
    if (view) SetColor(label, colorOf(view->ColorValue));
  }
  const int64_t combat = hero.GetCombat();
  // The second number is the gain, not the new total: 1200 before and 1500 now are passed as 1200
  // and 300.
  AddChildByPath("panel.attributes_change.attribute_1",
                 PROPERTY_INFO::CreatePropertyInfo("战斗力", static_cast<double>(oldCombat_),
                                                   static_cast<double>(combat - oldCombat_)));
  const StatsViewRow* hp = ROLE::GetAttrConfig(Attribute::MaxHp);
  // The same hero is evaluated at both qualities, so the difference comes from quality alone. An
  // attribute with no value counts as 0.
  const double before = hero.GetDynaAttr(Attribute::MaxHp, {}, {}, q - 1).value_or(0);
  const double after = hero.GetDynaAttr(Attribute::MaxHp, {}, {}, q).value_or(0);
  // Percent attributes are scaled by 100 for display, so 0.25 is passed as 25. Without a config
  // row the value stays unscaled, under a fallback name and with precision 0.
  const double scale = hp && hp->Percent ? 100 : 1;
  AddChildByPath("panel.attributes_change.attribute_2",
                 PROPERTY_INFO::CreatePropertyInfo(hp ? hp->Name : "生命", before * scale, (after - before) * scale, {},
                                                   hp ? hp->Precision : 0, hp && hp->Percent));

  SetVisible("panel.img_skill", false);
  const std::vector<int> opened = hero.GetOpenSkills();
  if (!opened.empty()) {
    // Just the first opened skill is presented, described at level 1.
    const SkillRow* skill = HERO_ROLE_WINDOW::GetSkillInfo(opened.front());
    SetVisible("panel.img_skill", true);
    if (skill) {
      const auto icon = std::make_shared<engine::Image>(GetCProto().GetDirector(), skill->IconPath);
      icon->SetAnchor({0, 0});
      icon->SetSize(Child("panel.img_skill.new_skill").GetSize());
      Child("panel.img_skill.new_skill").AddChild(icon);
      SetLabelText("panel.img_skill.text_2", skill->Name);
      SetLabelText("panel.img_skill.text_3", HERO_SKILL_TIPS::DescribeRoleSkill(opened.front(), 1, hero_.get()));
    }
  } else {
    // The frame loses a quarter of its height at the bottom; what stands above the button moves down with its top.
    engine::Node& frame = Child<engine::Node>("panel");
    const engine::Size size = frame.GetSize();
    // Child positions count from the bottom edge. With a height of 400 the cut is 100: the frame
    // becomes 300 high and a child at y 350 goes to 250, keeping its distance from the top. The
    // close button is left out of the shift and keeps its distance from the bottom.
    const double cut = size.height / 4;
    frame.SetSize({size.width, size.height - cut});
    for (const engine::NodePtr& child : frame.GetChildren()) {
      if (child.get() != &Child<engine::Node>("panel.btn_close"))
        child->SetPosition(child->GetPosition() - engine::Vec2{0, cut});
    }
  }
  const auto effect = AddChildByPath("panel.text_star_change", ARMATURE::Create("change_successful"), -1);
  // The effect is a child of the text, so the centre is taken from the text's own size, not from
  // its position in the panel.
  effect->SetPosition(Child("panel.text_star_change").GetSize().Center());
  effect->GetNode()->SetScale(2);
  effect->Play({.name = "play1"});
  SetCloseBtnPath("panel.btn_close");
}

void clsRoleEvolveResult::beforeClose() {
  // The member is emptied before the call, so the callback runs at most once even if closing is
  // entered again from inside it.
  if (const auto callback = std::exchange(callback_, nullptr)) callback();
}

std::shared_ptr<clsRoleEvolveResult> CreateEvolveResult(std::shared_ptr<ROLE::clsRole> hero, int64_t oldCombat,
                                                        std::function<void()> callback) {
  return WINDOW_BASE::Create<clsRoleEvolveResult>(std::move(hero), oldCombat, std::move(callback));
}

}  // namespace tormelix::ROLE_EVOLVE_WINDOW

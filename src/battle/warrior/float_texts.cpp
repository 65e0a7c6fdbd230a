/*
 * Builds a text from a bitmap font, a picture or both, puts it over a warrior's head in the
 * scene's float layer and sets it moving. The Show functions choose font, scatter and motion, then
 * hand over to floatText or explodeText, which both go through place before they start the
 * movement. The order and number of random draws matter here, because they shift what the battle
 * draws afterwards.
 */
#include "battle/warrior/float_texts.h"

#include <algorithm>

#include "battle/fight/battle.h"
#include "battle/fight/battle_scene.h"
#include "battle/warrior/warrior.h"
#include "core/util.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "ui/widget/float_text.h"

namespace tormelix::WARRIOR {
namespace {

using Text = std::shared_ptr<FLOAT_TEXT::clsFloatText>;

// Other texts are added at 0, so critical hits lie over them.
constexpr int kCriticalZOrder = 10000;
constexpr double kBurstScale = 0.5;

struct Motion {
  double rise;
  double time;
  double fade;
};
constexpr Motion kAttackDamage{20, 0.05, 0.3};
constexpr Motion kSkillDamage{40, 0.1, 0.6};
constexpr Motion kAttackCritical{20, 0.1, 0.3};
constexpr Motion kSkillCritical{40, 0.2, 0.6};
constexpr Motion kNotice{40, 0.2, 0.5};
constexpr double kHealFade = 0.5;

BATTLE::BattleScene& scene() { return BATTLE::Current().GetScene(); }

// The sign comes only from `sign`: the amount loses its own, and its fraction is cut off, not
// rounded, so "-" with 12.9 gives "-12".
Text number(std::string_view sign, double amount, std::string_view font) {
  scene().Pin(GetDirector().GetResources().GetBitmapFont(font));
  return FLOAT_TEXT::Create(FLOAT_TEXT::TYPE_FNT, fmt::format("{}{}", sign, static_cast<int64_t>(std::abs(amount))),
                            font);
}

Text picture(std::string_view name) { return FLOAT_TEXT::Create(GetDirector().Make<engine::Sprite>(name)); }

Text row(std::string_view pictureName, const Text& amount) {
  return FLOAT_TEXT::Create(FLOAT_TEXT::TYPE_MIX, {}, {}, {.TextList = {picture(pictureName), amount}});
}

// Separate statements fix the order, x before y. As arguments of one call the two draws could come
// in either order.
engine::Vec2 scatter(double least, double most) {
  const double x = UTIL::Random(least, most);
  const double y = UTIL::Random(least, most);
  return {x, y};
}

// A text that would show only in part, near an edge of the screen, is moved in just far enough that all of it shows
// as it rises, twice by its rise. Elsewhere it stands where it is put.
engine::Vec2 keepOnScreen(engine::Vec2 at, engine::Size size, double rise) {
  const engine::Size screen = GetDirector().GetVisibleSize();
  const double half = size.width / 2;
  // std::clamp needs a lower bound no greater than the upper. A text 600 wide on a screen of 500
  // has half = 300 and 500 - 300 = 200, so max lifts the upper bound to 300 and the text starts at
  // the left edge.
  at.x = std::clamp(at.x, half, std::max(half, screen.width - half));
  at.y = std::clamp(at.y, 0.0, std::max(0.0, screen.height - size.height - 2 * rise));
  return at;
}

void place(const Text& text, const clsWarrior& warrior, engine::Vec2 offset, double rise, int zOrder = 0) {
  // With the anchor at the bottom centre, x is the text's middle and y its foot, as keepOnScreen's
  // half width and full height assume.
  text->GetCProto().SetAnchor({0.5, 0});
  // The head point is given within the warrior's node, so the node's transform, with its position,
  // has to be applied before the offset.
  const engine::Vec2 head = warrior.GetNode()->GetTransformToParent().Apply(warrior.GetHeadPoint()) + offset;
  text->SetPosition(keepOnScreen(head, text->GetCProto().GetSize(), rise));
  text->AddTo(scene().GetFloatLayer(), zOrder);
  scene().Adopt(text);
}

void floatText(const Text& text, const clsWarrior& warrior, engine::Vec2 offset, const Motion& motion) {
  place(text, warrior, offset, motion.rise);
  text->Float({0, motion.rise}, motion.time, motion.fade);
}

void explodeText(const Text& text, const clsWarrior& warrior, engine::Vec2 offset, const Motion& motion) {
  place(text, warrior, offset, motion.rise, kCriticalZOrder);
  text->Explode(kBurstScale, 1, {0, motion.rise}, motion.time, motion.fade);
}

}  // namespace

void ShowDamage(const clsWarrior& warrior, double amount, const HpChange& kind) {
  // Drawn before the branch, so a critical hit uses up as many random numbers as a plain one.
  const engine::Vec2 offset = scatter(0, 10);
  if (kind.crit) {
    const Text text = row("crit.png", number("-", amount, "publish/font/fight_crit.fnt"));
    explodeText(text, warrior, offset, kind.normal ? kAttackCritical : kSkillCritical);
  } else {
    const Text text = number("-", amount, "publish/font/fight_sub.fnt");
    floatText(text, warrior, offset, kind.normal ? kAttackDamage : kSkillDamage);
  }
}

void ShowHeal(const clsWarrior& warrior, double amount) {
  const engine::Vec2 offset = scatter(-10, 10);
  // Rise and time are drawn after the scatter, making four draws for each heal, in a fixed order.
  const double rise = UTIL::Random(30, 50);
  const double time = UTIL::Random(0.1, 0.3);
  floatText(number("+", amount, "publish/font/fight_add.fnt"), warrior, offset, {rise, time, kHealFade});
}

void ShowEnergy(const clsWarrior& warrior, double change) {
  // number drops the sign of the change, so it is chosen here: a change of -25 shows as "-25".
  const Text text = row("energy.png", number(change > 0 ? "+" : "-", change, "publish/font/fight_energy.fnt"));
  // Energy and marks start right at the head point and draw no random numbers.
  floatText(text, warrior, {}, kNotice);
}

void ShowMark(const clsWarrior& warrior, std::string_view name) { floatText(picture(name), warrior, {}, kNotice); }

}  // namespace tormelix::WARRIOR

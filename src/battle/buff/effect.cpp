/*
 * Creates the armatures of battle effects and puts them into the scene: on a warrior, on the
 * field, in the middle of the screen, or as a line between two points. Each starts in
 * CreateArmature, which resets the figure, and createEffect then has the scene adopt it. Placing
 * comes before playing, and a tether is laid again whenever its ends move.
 */
#include "battle/buff/effect.h"

#include "battle/fight/battle.h"
#include "battle/fight/battle_scene.h"
#include "battle/warrior/warrior.h"
#include "engine/director.h"
#include "engine/skeleton.h"
#include "ui/armature.h"

namespace tormelix::BUFF {
namespace {

// Drawing orders among the children of a warrior's holder and of its figure.
constexpr int kInFront = 100;
constexpr int kBehind = -1;

BATTLE::BattleScene& scene() { return BATTLE::Current().GetScene(); }

// For effects that the scene has to adopt. CreateArmature alone leaves that out.
ArmatureRef createEffect(std::string_view name) {
  ArmatureRef effect = CreateArmature(name);
  scene().Adopt(effect);
  return effect;
}

void placeOnWarrior(ARMATURE::clsArmature& effect, const WARRIOR::clsWarrior& warrior, EffectPlace place) {
  const RoleRow& role = *warrior.GetRole().row;
  engine::Node& holder = *warrior.GetNode();
  engine::Skeleton& figure = warrior.GetArmature()->GetSkeleton();
  const engine::NodePtr& node = effect.GetNode();
  effect.GetSkeleton().SetScale(role.DisplayScaleX, role.DisplayScaleY);
  // Mirrored twice, it faces the same way on everyone.
  if (holder.GetScale().x < 0) node->SetScale(-1, 1);

  // Head and Center set a position, while Foreground and Background stay at the origin of their
  // parent. Background hangs on the figure itself and so takes on its transform, where the others
  // hang on the holder around it. Nowhere adds the effect to no parent.
  switch (place) {
    case EffectPlace::Head: node->SetPosition(warrior.GetHeadPoint()); return holder.AddChild(node, kInFront);
    case EffectPlace::Center: node->SetPosition(0, warrior.GetCenterHeight()); return holder.AddChild(node, kInFront);
    case EffectPlace::Foreground: return holder.AddChild(node, kInFront);
    case EffectPlace::Background: return figure.AddChild(node, kBehind);
    case EffectPlace::Nowhere: return;
  }
}

// Point, scale and drawing order all come from the one field position, so the effect is sized and
// sorted for the spot where it stands.
void placeOnField(const engine::NodePtr& node, const Point3& position) {
  const POSITION::ScreenPosition screen = POSITION::GenScreenPosition(position);
  node->SetPosition(screen.point);
  node->SetScale(screen.scale);
  scene().GetFightLayer().AddChild(node, screen.zOrder);
}

}  // namespace

ArmatureRef CreateArmature(std::string_view name) {
  ArmatureRef armature = ARMATURE::Create(name);
  engine::Skeleton& figure = armature->GetSkeleton();
  figure.SetPosition(0, 0);
  figure.SetScale(1);
  figure.SetRotation(0);
  scene().Pin(figure.GetData());
  return armature;
}

// A target that is neither a warrior nor a region gets no placing, but the effect is still played
// and released at its end.
ArmatureRef PlayArmature(Entity& target, std::string_view name, std::string_view action, EffectPlace place, int loop,
                         EffectClock clock) {
  ArmatureRef effect = createEffect(name);
  if (const WARRIOR::clsWarrior* warrior = target.AsWarrior()) {
    placeOnWarrior(*effect, *warrior, place);
  } else if (target.GetEntityType() == BATTLE_ENTITY::TYPE_REGION) {
    placeOnField(effect->GetNode(), target.GetPosition());
  }
  // The callback holds a bare pointer, because a counted reference stored inside the effect would
  // let it keep itself alive.
  effect->Play(
      {.name = action, .loop = loop, .typeFrame = clock == EffectClock::Warriors, .onEnd = [self = effect.get()] {
         self->Release();
       }});
  return effect;
}

ArmatureRef CreateScreenEffect(std::string_view name, int zOrder) {
  ArmatureRef effect = createEffect(name);
  effect->SetPosition(GetDirector().GetVisibleSize().Center());
  effect->AddTo(scene().GetFightLayer(), zOrder);
  return effect;
}

ArmatureRef CreateTether(std::string_view name) {
  ArmatureRef tether = createEffect(name);
  // It has no place, length or angle until LayTether sets them, and would show at its default spot
  // before that.
  tether->SetVisible(false);
  tether->AddTo(scene().GetFightLayer());
  return tether;
}

void LayTether(ARMATURE::clsArmature& tether, const Point3& from, const Point3& to) {
  const POSITION::ScreenStatus screen = POSITION::GetScreenStatus(from, VECTOR::Normalize(to - from).direction);
  const double stretch = POSITION::GetScreenDistance(from, to) / POSITION::kLineArtLength;
  engine::Node& node = *tether.GetNode();
  node.SetPosition(screen.point);
  node.SetZOrder(screen.zOrder);
  // The stretch replaces the size of the x scale but keeps its sign, and with it any mirroring. A
  // screen distance of one and a half times kLineArtLength gives 1.5, while y keeps the scale of
  // the starting point.
  node.SetScale(std::copysign(stretch, screen.scale.x), screen.scale.y);
  node.SetRotation(screen.rotation);
  tether.SetVisible(true);
}

}  // namespace tormelix::BUFF

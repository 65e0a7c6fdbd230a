/*
 * Lays a ring, an arrow and a listening gate over a rectangle and takes them down again. The
 * canvas keeps the pieces alive while the widget holds only weak references, and the gate, put up
 * last, is the one that tells whether the prompt is shown. A tap fires the hook but does not
 * itself take the prompt down.
 */
#include "screens/guide/hp_max_prompt_widget.h"

#include "core/hook.h"
#include "screens/guide/mask_widget.h"

namespace tormelix::HP_MAX_PROMPT_WIDGET {
namespace {

constexpr int kPressZ = 11, kArrowZ = 12, kGateZ = 100;

bool contains(const engine::Rect& area, engine::Vec2 point) {
  return point.x >= area.x && point.x <= area.Right() && point.y >= area.y && point.y <= area.Top();
}

}  // namespace

void clsHpMaxPromptWidget::Show() {
  // A second set of pieces would overwrite the references to the first, which Remove could then no
  // longer reach.
  if (IsShown()) return;
  engine::Node& canvas = MASK_WIDGET::GuideCanvas();
  const engine::NodePtr press = MASK_WIDGET::Effect("newbie_press", "play1");
  MASK_WIDGET::PlaceRing(*press, area_, screen_.lock().get());
  canvas.AddChild(press, kPressZ);
  press_ = press;

  // The arrow points down at the button from one arrow's length above it.
  const engine::NodePtr arrow = MASK_WIDGET::Effect("newbie_arrow", "play1");
  const auto [aw, ah] = MASK_WIDGET::EffectSize(*arrow);
  // For an area centred on x 150 with its top at 80, an arrow 40 wide and 60 high gets its lower
  // left corner at (130, 140).
  MASK_WIDGET::StandByCorner(*arrow, {area_.Center().x - aw / 2, area_.Top() + ah});
  canvas.AddChild(arrow, kArrowZ);
  arrow_ = arrow;

  // The gate swallows no touch, so the button beneath gets the whole tap; it only listens for one that ends inside.
  const engine::NodePtr gate = MASK_WIDGET::ScreenLayer();
  gate->AddTouchListener({.covers = [area = area_](engine::Vec2 point) { return contains(area, point); },
                          .began = [](engine::Touch&) { return true; },
                          .ended =
                              [area = area_](engine::Touch& touch) {
                                // The end is tested as well as the beginning, since a finger may
                                // slide off the button before it lifts.
                                if (contains(area, touch.position)) HOOK::DoHook(SpecificBattleSkillMaxRelease);
                              }});
  canvas.AddChild(gate, kGateZ);
  gate_ = gate;
}

void clsHpMaxPromptWidget::Remove() {
  for (std::weak_ptr<engine::Node>* piece : {&press_, &arrow_, &gate_}) {
    if (engine::NodePtr node = piece->lock()) MASK_WIDGET::TakeDown(node);
    piece->reset();
  }
}

std::shared_ptr<clsHpMaxPromptWidget> Create(engine::Rect area, std::weak_ptr<const engine::Node> screen) {
  return New<clsHpMaxPromptWidget>(area, std::move(screen));
}

}  // namespace tormelix::HP_MAX_PROMPT_WIDGET

#include "screens/guide/prompt_widget.h"

#include <algorithm>
#include <span>

#include "content/tables/newbie_guide_table.h"
#include "core/const.h"
#include "core/import.h"

namespace tormelix::NEWBIE_PROMPT_WIDGET {
namespace {

// Between a bubble and what it points at, when it has to make way.
constexpr double kGap = 10;

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

}  // namespace

void Place(engine::Node& bubble, engine::Vec2 at, std::span<const engine::Rect> spots) {
  const engine::Size size = bubble.GetSize();
  const auto onScreen = [&size](engine::Vec2 corner) {
    return engine::Vec2{std::clamp(corner.x, 0.0, std::max(0.0, CONST::VISIBLE_WIDTH() - size.width)),
                        std::clamp(corner.y, 0.0, std::max(0.0, CONST::VISIBLE_HEIGHT() - size.height))};
  };
  // Each piece counts by itself, so that the bubble may stand in the corner that the pieces leave between them.
  const auto covers = [&](engine::Vec2 corner) {
    const engine::Rect box{corner.x, corner.y, size.width, size.height};
    return std::ranges::any_of(spots, [&box](const engine::Rect& spot) { return overlaps(box, spot); });
  };
  engine::Rect spot = spots.empty() ? engine::Rect{at.x, at.y, 0, 0} : spots.front();
  for (const engine::Rect& piece : spots.subspan(spots.empty() ? 0 : 1)) {
    const double right = std::max(spot.Right(), piece.Right()), top = std::max(spot.Top(), piece.Top());
    spot.x = std::min(spot.x, piece.x);
    spot.y = std::min(spot.y, piece.y);
    spot.width = right - spot.x;
    spot.height = top - spot.y;
  }
  engine::Vec2 place = onScreen(at);
  if (covers(place)) {
    const bool leansLeft = at.x + size.width / 2 < spot.Center().x;
    const bool leansDown = at.y + size.height / 2 < spot.Center().y;
    const engine::Vec2 left{spot.x - kGap - size.width, place.y}, right{spot.Right() + kGap, place.y};
    const engine::Vec2 below{place.x, spot.y - kGap - size.height}, above{place.x, spot.Top() + kGap};
    for (const engine::Vec2 beside :
         {leansLeft ? left : right, leansLeft ? right : left, leansDown ? below : above, leansDown ? above : below}) {
      if (onScreen(beside) == beside) {
        place = beside;
        break;
      }
    }
  }
  bubble.SetPosition(place);
}

void Place(engine::Node& bubble, engine::Vec2 at, const engine::Rect& spot) { Place(bubble, at, {&spot, 1}); }

std::string GuiderIcon(int guiderId) {
  const GuiderRow* row = GImport<NewbieGuideTable>().Guider.Find(guiderId);
  return row ? row->IconPath : std::string();
}

clsNewbiePromptWidget::clsNewbiePromptWidget(std::string promptContent, int guiderId)
    : clsUIBase({.jsonPath = "publish/ui_newbie_prompt.json"}),
      promptContent_(std::move(promptContent)),
      guiderId_(guiderId) {}

void clsNewbiePromptWidget::Init() {
  clsUIBase::Init();
  SetImage("prompt_panel.headicon", GuiderIcon(guiderId_));
  SetLabelText("prompt_panel.text", promptContent_);
}

void clsNewbiePromptWidget::OnRelease() {
  // Its node goes with the guide's canvas of its scene, which may have been left before the bubble is let go.
  if (IsValid()) {
    if (engine::Node* text = GetChildByPath("prompt_panel.text")) {
      text->RemoveChildByTag(RICHTEXT_IN_NEWBIE_PROMPT_WIDGET_TAG);
    }
    GetCProto().RemoveFromParent();
  }
  clsUIBase::OnRelease();
}

std::shared_ptr<clsNewbiePromptWidget> Create(std::string promptContent, int guiderId) {
  return New<clsNewbiePromptWidget>(std::move(promptContent), guiderId);
}

}  // namespace tormelix::NEWBIE_PROMPT_WIDGET

/*
 * Makes a node for each kind of label and wraps it in a clsFloatText, which can then move and fade
 * it by a sequence of actions. Create goes through makeNode, the constructor carries the node, and
 * Init binds it to the wrapper. Float and Explode release the label as their last step, while
 * Round leaves that to the owner. The text styles are shared through a cache in the module's
 * state.
 */
#include "ui/widget/float_text.h"

#include <map>

#include "content/tables/font_table.h"
#include "core/import.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/widgets/label.h"

namespace tormelix::FLOAT_TEXT {
namespace {

using namespace engine::act;

struct State {
  std::map<std::string, engine::TextStyle> ttfConfigCachePool;
};

// Labels of the same path, size and outline share one style. try_emplace keeps an entry that is
// already there, and the reference stays good because a std::map does not move its entries when
// others are added.
const engine::TextStyle& ttfConfig(std::string_view fontFilePath, const Param& param) {
  const std::string key = fmt::format("{}#{}#{}", fontFilePath, param.Size, param.OutlineSize);
  const engine::TextStyle style{.font = {.size = param.Size, .bold = true}, .outlineWidth = param.OutlineSize};
  return ModuleState<State>().ttfConfigCachePool.try_emplace(key, style).first->second;
}

// The first loop puts `left` at minus half the total width, and the second places each piece by
// its middle. Widths of 40 and 60 start at -50, so the middles land on -30 and 20 and the row ends
// at 50.
engine::NodePtr makeRow(const std::vector<std::shared_ptr<clsFloatText>>& pieces) {
  auto row = GetDirector().Make();
  double left = 0;
  for (const auto& piece : pieces) left -= piece->GetSize().width / 2;
  for (const auto& piece : pieces) {
    piece->AddTo(*row);
    piece->SetPosition({left + piece->GetSize().width / 2, 0});
    left += piece->GetSize().width;
  }
  return row;
}

// A TYPE_MIX uses only the list of `param`, and a TYPE_FNT takes neither size nor outline from it.
engine::NodePtr makeNode(Kind kind, std::string text, std::string_view fontFilePath, const Param& param) {
  if (kind == TYPE_MIX) return makeRow(param.TextList);
  if (kind == TYPE_FNT) return GetDirector().Make<engine::BitmapLabel>(std::move(text), fontFilePath);
  Assert(kind == TYPE_TTF, "a TYPE_SPRITE is made of a node");
  const auto label = GetDirector().Make<engine::Label>(std::move(text));
  label->SetStyle(ttfConfig(fontFilePath, param));
  return label;
}

}  // namespace

void clsFloatText::Init() {
  clsProto::Init();
  // unboundNode_ only carries the node from the constructor to here; later code reaches it through
  // GetCProto.
  SetCProto(std::move(unboundNode_));
  EnableNodeEvent(true);
  SetAutoRelease(true);
}

// The pieces of a row are found through its child nodes, and a child without a wrapper is passed
// over. The row leaves its own parent last.
void clsFloatText::OnRelease() {
  clsProto::OnRelease();
  if (kind_ == TYPE_MIX && IsValid()) {
    // A copy, since each piece takes its node out.
    for (const engine::NodePtr& child : std::vector(GetCProto().GetChildren())) {
      if (const auto piece = PROTO::GetObjByCProto(child.get())) piece->Release();
    }
  }
  RemoveFromParent();
}

void clsFloatText::SetText(std::string text) {
  if (kind_ == TYPE_TTF || kind_ == TYPE_FNT) GetCProto().Get<engine::Widget>("").SetText(std::move(text));
}

void clsFloatText::SetOutlineColor(engine::Color color) {
  if (kind_ != TYPE_TTF) return;
  auto& label = GetCProto().Get<engine::Label>("");
  // SetOutline takes width and colour together, so the present width is read back to change the
  // colour alone.
  label.SetOutline(label.GetStyle().outlineWidth, color);
}

// The node holds its wrapper, so the actions may capture `this`.
void clsFloatText::Float(engine::Vec2 movePoint, double moveTime, double fadeTime) {
  // The move runs twice, the second time along with the fade. With a movePoint of {0, 50} the
  // label rises 50, then 50 more while it vanishes, 100 in all.
  const engine::Action move = MoveBy(moveTime, movePoint);
  Run(Sequence({move, Parallel({FadeOut(fadeTime), move}), Call([this] { Release(); })}));
}

void clsFloatText::Explode(double scaleBegin, double scaleEnd, engine::Vec2 movePoint, double explodeTime,
                           double fadeTime) {
  // The starting scale applies at once. Moving and scaling then run together, and the fade begins
  // only after them.
  SetScale(scaleBegin);
  Run(Sequence({Parallel({MoveBy(explodeTime, movePoint), ScaleTo(explodeTime, scaleEnd)}), FadeOut(fadeTime),
                Call([this] { Release(); })}));
}

void clsFloatText::Round(engine::Vec2 inPoint, double inTime, engine::Vec2 outPoint, double outTime, double stayTime,
                         double fadeTime, std::function<void()> callback) {
  // An earlier Round leaves the label transparent, so it must be made opaque again before it can
  // be shown once more.
  GetCProto().SetOpacity(255);
  std::vector steps{MoveBy(inTime, inPoint), MoveBy(outTime, outPoint), Delay(stayTime), FadeOut(fadeTime)};
  // An empty function is left out, since calling it would throw. A given one runs after the fade.
  if (callback) steps.push_back(Call(std::move(callback)));
  Run(Sequence(std::move(steps)));
}

std::shared_ptr<clsFloatText> Create(Kind fontType, std::string text, std::string_view fontFilePath,
                                     const Param& param) {
  return New<clsFloatText>(fontType, makeNode(fontType, std::move(text), fontFilePath, param));
}

std::shared_ptr<clsFloatText> Create(engine::NodePtr sprite) {
  return New<clsFloatText>(TYPE_SPRITE, std::move(sprite));
}

std::shared_ptr<clsFloatText> CreateByTagName(std::string text, std::string_view tagName) {
  const FontRow& row = GImport<FontTable>().Font.At(tagName);
  auto label = Create(row.FontType == FontType::Ttf ? TYPE_TTF : TYPE_FNT, std::move(text), row.FontName,
                      {.Size = row.FontSize, .OutlineSize = row.OutlineSize});
  // A preset without a colour leaves the label in the one it was made with.
  if (const auto& rgb = row.Color) label->SetColor(engine::Color::Of((*rgb)[0], (*rgb)[1], (*rgb)[2]));
  return label;
}

}  // namespace tormelix::FLOAT_TEXT

// Labels outside the layouts, such as damage numbers and gains, and their three ways of floating off.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/proto.h"

namespace tormelix::FLOAT_TEXT {

enum class Kind { TYPE_TTF, TYPE_FNT, TYPE_SPRITE, TYPE_MIX };
using Kind::TYPE_FNT;     // In a bitmap font.
using Kind::TYPE_MIX;     // Other labels in a row, centred on the origin.
using Kind::TYPE_SPRITE;  // Any node.
using Kind::TYPE_TTF;     // In the game's typeface.

inline constexpr std::string_view DEFAULT_FONT = "publish/font/simhei.ttf";

class clsFloatText;

struct Param {
  double Size = 24;
  double OutlineSize = 0;
  // The pieces of a TYPE_MIX, which releases them.
  std::vector<std::shared_ptr<clsFloatText>> TextList = {};
};

// Releasing it takes it off the screen. It is also released when its parent is thrown away.
class clsFloatText : public PROTO::clsProto {
 public:
  clsFloatText(Kind kind, engine::NodePtr node) : kind_(kind), unboundNode_(std::move(node)) {}

  // Pictures and rows ignore it.
  void SetText(std::string text);
  void SetColor(engine::Color color) { GetCProto().SetColor(color); }
  // Only a TYPE_TTF has an outline.
  void SetOutlineColor(engine::Color color);

  // Points are offsets. These two end with the label's release.
  void Float(engine::Vec2 movePoint, double moveTime, double fadeTime);
  void Explode(double scaleBegin, double scaleEnd, engine::Vec2 movePoint, double explodeTime, double fadeTime);
  // Slides in, settles, stays and fades. The label is left where it is, transparent.
  void Round(engine::Vec2 inPoint, double inTime, engine::Vec2 outPoint, double outTime, double stayTime,
             double fadeTime, std::function<void()> callback = {});

 private:
  void Init() override;
  void OnRelease() override;

  Kind kind_;
  engine::NodePtr unboundNode_;
};

// A TYPE_TTF, a TYPE_FNT or, with no text, a TYPE_MIX.
std::shared_ptr<clsFloatText> Create(Kind fontType, std::string text, std::string_view fontFilePath = DEFAULT_FONT,
                                     const Param& param = {});
// A TYPE_SPRITE.
std::shared_ptr<clsFloatText> Create(engine::NodePtr sprite);
// In a preset of the font table.
std::shared_ptr<clsFloatText> CreateByTagName(std::string text, std::string_view tagName);

}  // namespace tormelix::FLOAT_TEXT

// Breaks a text into lines of a given width, between any two characters, and makes one label of them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/label.h"
#include "ui/proto.h"

namespace tormelix::MULTI_LINE_TEXT {

struct Format {
  // In wide characters, of which an ASCII one is half; for CreateEx, in pixels.
  double WidthMaxLength = 20;
  double FontSize = 26;
  engine::Align HorizontalAlignment = engine::Align::Start;
  engine::Align VerticalAlignment = engine::Align::Start;
  engine::Color Color = engine::kBlack;
};

// It has no node of its own, and its labels outlive it.
class clsMultiLineText : public PROTO::clsProto {
 public:
  clsMultiLineText(std::string displayText, Format format, bool pixelFlag)
      : displayText_(std::move(displayText)), format_(format), pixelFlag_(pixelFlag) {}

  void SetDisplayText(std::string text) { displayText_ = std::move(text); }
  double GetFontSize() const { return format_.FontSize; }
  void SetWidthMaxLength(double width) { format_.WidthMaxLength = width; }
  void SetColor(engine::Color color) { format_.Color = color; }

  // A new label each time, anchored at its bottom left.
  std::shared_ptr<engine::Label> CreateTextCObj() const;

  // The lines, by units and by pixels.
  std::vector<std::string_view> GetSplitStringTextArray() const;
  std::vector<std::string_view> GetSplitStringTextArrayEx() const;
  static std::string GetFormatText(const std::vector<std::string_view>& lines);

 private:
  std::string displayText_;
  Format format_;
  bool pixelFlag_;
};

std::shared_ptr<clsMultiLineText> Create(std::string displayText, Format format = {});
std::shared_ptr<clsMultiLineText> CreateEx(std::string displayText, Format format = {});

// For a text that is broken only once.
std::shared_ptr<engine::Label> CreateLabel(std::string displayText, Format format);

}  // namespace tormelix::MULTI_LINE_TEXT

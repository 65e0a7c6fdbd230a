// What both kinds of item cell look like: an icon in a quality frame, whole or as a fragment, grey or in colour.
#pragma once

#include <optional>
#include <string_view>

#include "ui/ui_base.h"

namespace tormelix {

enum class ItemType;

class ItemFace : public UI_BASE::clsUIBase {
 public:
  // The amount stays large enough to read.
  void SetScale(double scale) { SetScale(scale, scale); }
  void SetScale(double x, double y);
  void SetGray(bool gray);
  // How much of the icon is left of a fragment.
  void SetDebris(double clip);
  void UpdateShader();

 protected:
  ItemFace() : clsUIBase({.jsonPath = "publish/ui_items_grid.json"}) {}

  void ShowItem(std::string_view iconPath, int quality, std::optional<ItemType> type);

 private:
  bool gray_ = false;
  double clip_ = 0;
};

}  // namespace tormelix

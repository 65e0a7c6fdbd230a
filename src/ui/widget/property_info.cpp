/*
 * Fills one attribute row from its numbers, then colours a loss and fits the row to a frame.
 */
#include "ui/widget/property_info.h"

namespace tormelix::PROPERTY_INFO {
namespace {

constexpr engine::Color kLossColor{255, 95, 95};

}  // namespace

std::shared_ptr<clsPropBar> CreatePropertyInfo(std::string_view name, double base, double change,
                                               std::optional<double> frameWidth, int precision, bool isPercent) {
  const std::string_view unit = isPercent ? "%" : "";
  auto row = New<clsPropBar>();
  row->SetLabelText("info_panel.name", "{}:", name);
  // The arguments follow the nested braces: value, precision, unit. So 12.5 with precision 1 and
  // percent reads "12.5%".
  row->SetLabelText("info_panel.value", "{:.{}f}{}", base, precision, unit);
  row->SetLabelText("info_panel.new_value", "{:+.{}f}{}", change, precision, unit);
  row->SetVisible("info_panel.new_value", change != 0);
  if (change < 0) row->SetColor("info_panel.new_value", kLossColor);
  // A frame of 180 around a row 360 wide gives a scale of 0.5.
  if (frameWidth) row->SetScale(*frameWidth / row->GetSize().width);
  return row;
}

}  // namespace tormelix::PROPERTY_INFO

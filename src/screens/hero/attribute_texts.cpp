/*
 * Turns the base attributes of a piece of equipment into signed texts, list rows and a timed run
 * of tips, with shares scaled to hundredths in texts and rows alike.
 */
#include "screens/hero/attribute_texts.h"

#include <fmt/format.h>

#include "core/hook.h"
#include "core/timer.h"
#include "player/user.h"
#include "screens/hero/hero_role_window.h"

namespace tormelix::HERO_TEXTS {
namespace {

constexpr double kTipGap = 0.2;

// The row's Percent flag decides the scaling: a stored 0.015 becomes 1.5, while a plain 120 stays
// 120.
double shown(double value, bool percent) { return percent ? value * 100 : value; }

}  // namespace

std::string AttributeTipText(const EQUIPMENT::EquipmentPropEntry& entry) {
  const StatsViewRow& info = entry.attr_info;
  const double value = shown(entry.attr_value.base, info.Percent);
  // The plus is added by hand, as a negative number brings its own minus. A Precision below zero
  // counts as 0, since fmt rejects a negative one.
  return fmt::format("{}{}{:.{}f}{}", info.Name, value >= 0 ? "+" : "", value, std::max(info.Precision, 0),
                     info.Percent ? "%" : "");
}

std::vector<std::string> AttributeTipTexts(int equipmentTypeId) {
  std::vector<std::string> texts;
  for (const auto& entry : EQUIPMENT::GetEquipmentPropMapBase(equipmentTypeId))
    texts.push_back(AttributeTipText(entry));
  return texts;
}

void FloatAttributeTips(int equipmentTypeId) {
  USER::clsUser& player = USER::GetPlayer();
  const std::vector<std::string> texts = AttributeTipTexts(equipmentTypeId);
  for (size_t i = 0; i < texts.size(); ++i) {
    // The text is copied into the callback, because the vector is gone before the later tips fire:
    // the third waits 0.4 s.
    TIMER::ObjCallOnce(&player, kTipGap * static_cast<double>(i),
                       [text = texts[i]] { HOOK::DoHook(HERO_ROLE_WINDOW::EquipInfoTips, text); });
  }
}

std::shared_ptr<PROPERTY_INFO::clsPropBar> PropertyRow(const EQUIPMENT::EquipmentPropEntry& entry,
                                                       std::optional<double> frameWidth) {
  const StatsViewRow& info = entry.attr_info;
  return PROPERTY_INFO::CreatePropertyInfo(info.Name, shown(entry.attr_value.base, info.Percent),
                                           shown(entry.attr_value.dieta, info.Percent), frameWidth, info.Precision,
                                           info.Percent);
}

}  // namespace tormelix::HERO_TEXTS

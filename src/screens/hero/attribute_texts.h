// How the hero screens write an equipment attribute: in a rising tip, and as a row of the attribute lists.
#pragma once

#include <string>
#include <vector>

#include "player/equipment.h"
#include "ui/widget/property_info.h"

namespace tormelix::HERO_TEXTS {

// "生命+120" or "暴击率+1.0%": a share is shown in hundredths.
std::string AttributeTipText(const EQUIPMENT::EquipmentPropEntry& entry);
std::vector<std::string> AttributeTipTexts(int equipmentTypeId);
// Fires EquipInfoTips with each text 0.2 s after the one before, on timers of the player, so that the texts still
// rise when the screen that sent them has gone.
void FloatAttributeTips(int equipmentTypeId);

std::shared_ptr<PROPERTY_INFO::clsPropBar> PropertyRow(const EQUIPMENT::EquipmentPropEntry& entry,
                                                       std::optional<double> frameWidth = {});

}  // namespace tormelix::HERO_TEXTS

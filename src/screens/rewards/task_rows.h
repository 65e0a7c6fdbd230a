// What the rows of the daily tasks and of the achievements share: their texts and the press that claims them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/tables/activity_table.h"
#include "ui/ui_base.h"

namespace tormelix::TASK_ROWS {

// Fills "%d" and "%s" of a table's text with the values in order; "%%" is a percent sign.
std::string FormatPrintf(std::string_view format, const std::vector<DailyTaskParam>& values);

// The whole row is one button: while `canClaim` holds, a press shrinks it and a release claims.
void MakeClaimGesture(UI_BASE::clsUIBase& row, std::string_view buttonPath, std::function<bool()> canClaim,
                      std::function<void()> onClaim);

}  // namespace tormelix::TASK_ROWS

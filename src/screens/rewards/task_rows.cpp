/*
 * Fills a table's text pattern with its values for a row to show, and wires a row's button so that
 * a press and release claims. The two functions share no state.
 */
#include "screens/rewards/task_rows.h"

#include <fmt/format.h>

namespace tormelix::TASK_ROWS {

std::string FormatPrintf(std::string_view format, const std::vector<DailyTaskParam>& values) {
  std::string text;
  size_t next = 0;
  for (size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%' || at + 1 == format.size()) {
      text += format[at];
      continue;
    }
    const char kind = format[++at];
    if (kind == '%') {
      text += '%';
    } else if ((kind == 'd' || kind == 's') && next < values.size()) {
      const DailyTaskParam& value = values[next++];
      // The type of the value picks its form, not the letter: "%s" with a plain number prints the
      // number.
      const TimeOfDay* time = std::get_if<TimeOfDay>(&value);
      text += time ? time->Text() : fmt::format("{}", std::get<int>(value));
    } else {
      // An unknown pair, or a "%d" or "%s" with no value left, stays as written: "%d/%d" with the
      // one value 3 gives "3/%d".
      text += '%';
      text += kind;
    }
  }
  return text;
}

void MakeClaimGesture(UI_BASE::clsUIBase& row, std::string_view buttonPath, std::function<bool()> canClaim,
                      std::function<void()> onClaim) {
  row.Child(buttonPath)
      .SetTouchHandler([canClaim = std::move(canClaim), onClaim = std::move(onClaim)](engine::Widget& button,
                                                                                      const engine::Touch& touch) {
        if (!canClaim()) return;
        switch (touch.phase) {
          case engine::TouchPhase::Began: return button.SetScale(0.95, 0.9);
          case engine::TouchPhase::Cancelled: return button.SetScale(1);
          // The scale goes back first, so onClaim starts with the button at full size.
          case engine::TouchPhase::Ended: button.SetScale(1); return onClaim();
          case engine::TouchPhase::Moved: return;
        }
      });
}

}  // namespace tormelix::TASK_ROWS

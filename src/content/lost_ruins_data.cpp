#include "content/lost_ruins_data.h"

namespace tormelix {

void MergeEventData(LostRuinsEventData& event, const LostRuinsEventData& retData) {
  event.VisitFields([&](auto&... into) {
    retData.VisitFields([&](const auto&... given) {
      const auto merge = [](auto& field, const auto& value) {
        if (value) field = value;
      };
      (merge(into, given), ...);
    });
  });
}

}  // namespace tormelix

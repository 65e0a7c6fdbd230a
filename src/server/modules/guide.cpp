// Server modules NEWBIE, OPTIONAL_GUIDE and LEVEL_GUIDE. Screens report a lesson whenever its moment passes, whether
// or not it was running, so every report is accepted.
#include "content/messages/level_guide.h"
#include "content/messages/newbie.h"
#include "content/messages/optional_guide.h"
#include "server/modules/modules.h"

namespace tormelix::server {
namespace {

template <class Report>
typename Report::Reply accept(const Report&, Context&) {
  return {.ok = true};
}

}  // namespace

void AddGuideHandlers(Handlers& handlers) {
  handlers.Add(accept<msg::newbie::FinishedSpecificEvent>);
  handlers.Add(accept<msg::optional_guide::FinishedOptionalGuide>);
  handlers.Add(accept<msg::level_guide::FinishedLevelGuide>);
}

}  // namespace tormelix::server

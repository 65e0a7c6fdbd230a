/*
 * Both handlers act only with gmRight: one runs the reimportTables callback, if set, and returns
 * its list; the other clears the save's newbie event. Otherwise they answer a default reply and
 * change nothing.
 */
#include "content/messages/developer.h"

#include "server/modules/modules.h"

namespace tormelix::server {
namespace {

using namespace msg::developer;

ReImportAll::Reply reImportAll(const ReImportAll&, Context& context) {
  if (!context.gmRight || !context.reimportTables) return {};
  return {.ok = true, .updateList = context.reimportTables()};
}

IgnoreNewbie::Reply ignoreNewbie(const IgnoreNewbie&, Context& context) {
  if (!context.gmRight) return {};
  context.save.CurrentNewbieEvent = "";
  return {.ok = true};
}

}  // namespace

void AddDeveloperHandlers(Handlers& handlers) {
  handlers.Add(reImportAll);
  handlers.Add(ignoreNewbie);
}

}  // namespace tormelix::server

/*
 * Installs the reporter through which the message box module announces a finished guide: it sends
 * the guide's name to the server and hands the reply's ok flag to the caller's callback.
 */
#include "screens/common/guide_report.h"

#include "content/messages/optional_guide.h"
#include "net/network.h"
#include "ui/window/msg_box.h"

namespace tormelix::GUIDE_REPORT {
namespace {

struct ServerReporter : MSG_BOX::GuideReporter {
  void ReportFinished(std::string_view guideName, std::function<void(bool ok)> onReply) override {
    NETWORK::Send(msg::optional_guide::FinishedOptionalGuide{std::string(guideName)},
                  [onReply = std::move(onReply)](const auto& reply) { onReply(reply.ok); });
  }
};

}  // namespace

void Init() { Service<MSG_BOX::GuideReporter>() = std::make_shared<ServerReporter>(); }

}  // namespace tormelix::GUIDE_REPORT

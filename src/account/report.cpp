/*
 * Reports the start of the game to the publisher and opens its customer service and forum pages.
 * All three calls do nothing on Windows and keep no state. The report and the customer service
 * page gather their parameters in a map, sign it with the publisher's keys and add the signature
 * last.
 */
#include "account/report.h"

#include "account/platform.h"
#include "account/web_client.h"
#include "core/global.h"
#include "core/http_request.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/time.h"
#include "player/user.h"
#include "ui/window/webview_window.h"

namespace tormelix::REPORT {
namespace {

bool isEnabled() { return !GIsWindows(); }

// On iOS the page opens in the game's own web view; elsewhere the native layer is handed the
// address.
void openPage(const std::string& url) {
  if (GIsIOS()) {
    WEBVIEW_WINDOW::OpenWebView(url);
  } else {
    NATIVE::OpenURL(url);
  }
}

}  // namespace

void SendStartGame() {
  if (!isEnabled()) return;
  UrlParamMap params{{"gid", std::to_string(PLATFORM::GetGameId())},
                     {"umacid", NATIVE::GetDeviceId()},
                     {"uip", "0"},
                     {"utime", std::to_string(TIME::GetTimeNow())},
                     {"uaid", std::to_string(PLATFORM::GetUaid())},
                     {"uwid", std::to_string(PLATFORM::GetUwid())},
                     {"uadid", "0"},
                     {"usite", "0"}};
  // The signature is made from the map as it stands, so a new parameter has to be added above this
  // line to be seen by the signing.
  params["sign"] = web::SignStartGame(params, GetSettings().publisher.keys);
  // The reply is only logged, and nothing waits for it.
  HTTP_REQUEST::SendPost(web::UrlOf(web::kStatisticsPath), params,
                         [](const HttpResponse& response) { GPrintf("start-game report: {}", response.text); });
}

void OpenCustomerService() {
  if (!isEnabled()) return;
  const auto user = USER::GetInstance();
  // Comes after the Windows test, so a call there passes even without a player.
  Assert(user, "customer service needs a logged-in player");
  // A build without a publisher id sends 1 as its cid, where one on the UC channel sends 28.
  UrlParamMap params{{"uname", user->GetNickName()},
                     {"sid", std::to_string(PLATFORM::GetServerId())},
                     {"time", std::to_string(TIME::GetTimeNow())},
                     {"uid", std::to_string(user->GetId())},
                     {"openid", PLATFORM::GetOpenId()},
                     {"cid", std::to_string(PLATFORM::GetUaid() == 0 ? 1 : PLATFORM::GetUaid())},
                     {"ac", "1"}};
  params["sign"] = web::SignCustomerService(params, GetSettings().publisher.keys);
  openPage(web::UrlOf(GIsApple() ? "/qopn_ios_client.index.php" : "/qopn_android_client.index.php", params));
}

// The forum address carries neither a signature nor player data, so this works before login.
void OpenBBS() {
  if (!isEnabled()) return;
  const std::string board = std::to_string(GetSettings().publisher.forumBoardId);
  openPage(web::UrlOf("/forum.php", {{"mod", "forumdisplay"}, {"action", "list"}, {"fid", board}}));
}

}  // namespace tormelix::REPORT

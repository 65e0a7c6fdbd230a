// The whole client without its screens, as any build, facing a scripted phone, web and game server.
#pragma once

#include <gmock/gmock.h>

#include "account/auth.h"
#include "account/platform.h"
#include "app/module_table.h"
#include "content/save_data.h"
#include "support/link_test.h"
#include "support/scripted_bridge.h"

namespace tormelix {

class AccountTest : public LinkTest {
 protected:
  AccountTest() {
    host.bridge = &phone;
    host.settings.server = "http://web";
    host.settings.publisher.keys = {.operation = "OP", .account = "AC", .statistics = "ST", .customerService = "CS"};
    StartAs(TargetPlatform::Windows, mCHANNEL_COMMON);
  }

  // A new run with the same home.
  void StartAs(TargetPlatform platform, std::string_view channel) {
    host.settings.platform = platform;
    host.settings.mCHANNEL_NAME = channel;
    Restart();
    phone = {};
    phone.results["getDeviceId"] = "test-device";
    InitModules();
    GSystemStartup();
    SCENE::RunWithScene(*New<SCENE::clsScene>());
    now = 1'600'000'000;
  }

  // Answers the oldest HTTP request, and gives its address, or its body if it has one.
  std::string AnswerHttp(const std::string& text) {
    const FakeHttp::Pending pending = http.requests.at(0);
    http.requests.erase(http.requests.begin());
    pending.onDone({.status = 200, .text = text});
    return pending.request.body.value_or(pending.request.url);
  }

  void FetchServers() {
    AUTH::GetHost();
    AnswerHttp(fmt::format(R"({{"ret":0,"server":"127.0.0.1_{}_3_One_1"}})", ScriptedPort()));
  }

  static Value::Map LoginReply() {
    const UserSaveData save{.Id = 7,
                            .OpenId = "open",
                            .NickName = "舰长",
                            .Level = 4,
                            .VipLevel = 2,
                            .ResourceMap = {{ResourceType::mRESOURCE_TYPE_SPAR, 90}}};
    return {{"data", Encode(save)}, {"sessionKey", "key"}, {"payEnabled", true}};
  }

  // Enters server 3 as player 7.
  void LogIn(const Value::Map& moreFields = {}) {
    FetchServers();
    AUTH::UserLogin(3);
    Value::Map reply = LoginReply();
    reply.insert(reply.end(), moreFields.begin(), moreFields.end());
    Reply(NextRequest(), reply);
  }

  // The action and its arguments as JSON.
  static std::string Describe(const RequestMessage& request) {
    return request.action + JSON::Encode(request.arguments);
  }

  ScriptedBridge phone;
};

}  // namespace tormelix

#include "server/web/operation_service.h"

#include <fmt/format.h>

namespace tormelix::server {
namespace {

Value refusal(std::string_view why) { return Value::Map{{"ret", 1}, {"msg", why}}; }

Value section(std::string_view title, std::string_view content) {
  return Value::Map{{"title", title}, {"content", content}};
}

Value bulletin() {
  const Value::Array sections{
      section("欢迎登舰，指挥官", "舰队已经集结完毕。进入星图，布置阵型，夺回第一颗星球吧。"),
      section("关于本服务器", "这是运行在您自己电脑上的服务器：进度保存在本机，充值不会产生任何费用。"),
  };
  return Value::Map{{"ret", 0}, {"title", "舰队公告"}, {"data", sections}};
}

}  // namespace

Value DescribeServers(const Listing& listing) {
  return Value::Map{{"ret", 0},
                    {"server", fmt::format("127.0.0.1_{}_1_曙光星域_{}", listing.gamePort, listing.state)},
                    {"notice", listing.notice}};
}

Value ServeOperationRequest(const UrlParamMap& params, const Listing& listing, const Options& options) {
  using web::ParamOf;
  if (!secrets::AreEqual(ParamOf(params, "key"), web::SignOperation(params, options.keys))) return refusal("bad key");

  const std::string operation = ParamOf(params, "op");
  if (operation == "transdetail" || operation == "gamestate") return DescribeServers(listing);
  if (operation == "bulletinboard") return bulletin();
  if (operation == "report") {
    options.log(fmt::format("a client reported error {}", Escape(ParamOf(params, "errorid"))));
    return Value::Map{{"ret", 0}};
  }
  // The account look-ups of the phone platforms end here too: only the platforms themselves could answer them.
  return refusal("not offered by this server");
}

}  // namespace tormelix::server

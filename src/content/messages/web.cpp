/*
 * Signs requests by joining chosen parameter values with one service's key and hashing the text
 * with MD5. Values go in without names or separators, so their order is part of the signature and
 * both ends must keep it.
 */
#include "content/messages/web.h"

#include "base/lookup.h"

namespace tormelix::web {
namespace {

// Appends in the order of the names given, not in the map's order.
std::string join(const UrlParamMap& params, std::initializer_list<const char*> names) {
  std::string text;
  for (const char* name : names) text += ParamOf(params, name);
  return text;
}

}  // namespace

std::string SignOperation(const UrlParamMap& params, const SigningKeys& keys) {
  return Md5(ParamOf(params, "cmd") + keys.operation + ParamOf(params, "randnum"));
}

std::string SignRegistration(const UrlParamMap& params, const SigningKeys& keys) {
  return Md5(
      join(params, {"uname", "upwd", "umail", "utime", "gid", "sid", "uaid", "uwid", "uadid", "usite", "umacid"}) +
      keys.account);
}

std::string SignLogin(const UrlParamMap& params, const SigningKeys& keys) {
  return Md5(join(params, {"uname", "upwd", "ulife", "gid", "utime", "umacid"}) + keys.account);
}

std::string SignStartGame(const UrlParamMap& params, const SigningKeys& keys) {
  return Md5(join(params, {"utime", "gid", "uaid", "uwid", "uadid", "usite", "umacid", "uip"}) + keys.statistics);
}

std::string SignCustomerService(const UrlParamMap& params, const SigningKeys& keys) {
  const std::string channelId = ParamOf(params, "cid");
  // A cid of "1" adds nothing, just like a missing one, while a cid of "2" puts "2" right before
  // the key.
  return Md5(join(params, {"uname", "openid", "uid", "sid", "time"}) + (channelId == "1" ? "" : channelId) +
             keys.customerService);
}

std::string ParamOf(const UrlParamMap& params, const std::string& name) { return Lookup(params, name).value_or(""); }

}  // namespace tormelix::web

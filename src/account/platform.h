// Player accounts outside the game server: the publisher's own, and those of the phone platforms.
//
// An attempt clears the stored platform id, and only a success sets it again. Each callback is optional and runs at
// most once; an SDK that the running platform lacks never answers.
#pragma once

#include <sys/types.h>

#include "account/native.h"
#include "content/channel.h"

namespace tormelix::PLATFORM {

inline constexpr int GAME_ID = 25;

// For the publisher's own accounts; the SDKs ask the player themselves.
struct Params {
  std::string uuid;  // The account name.
  std::string password;
  int islife = 1;
  std::optional<std::string> mail;
};

struct NameCheck {
  bool success = false;
  std::optional<std::string> msg;
};

void Login(std::string_view platformName, const Params& params, PlatformLoginCallback callback = {});
void AutoLogin(std::string_view platformName, const Params& params, PlatformLoginCallback callback = {});
// The publisher's own accounts only.
void Register(std::string_view platformName, const Params& params, PlatformLoginCallback callback = {});
// SDK platforms only.
void SwitchAccount(std::string_view platformName, PlatformLoginCallback callback = {});
void GetUserInfo(std::string_view platformName, std::function<void(const PlatformUserInfo&)> callback);
// Whether an account name is free.
void CheckUUID(std::string_view platformName, const Params& params, std::function<void(const NameCheck&)> callback);

// Of this run's last successful attempt, else the stored one.
std::optional<std::string> GetPlatformName();
std::optional<ForeignId> GetPlatformId();
// The same as a text, empty when there is none: the `openid` of HTTP requests.
std::string GetOpenId();
std::optional<std::string> GetPlatformKey();
// The OS user of the account server that let the player in, where the client knows it: so far only of the
// publisher's own backend on this machine's loopback, whose process serves the game port too.
std::optional<uid_t> GetAdmittingServerUser();
// The last server entered, else 0.
int GetServerId();

// The build's ids at the publisher; 0 where it has none.
int GetUaid();
int GetUwid();
int GetTransportId();
int GetGameId();

}  // namespace tormelix::PLATFORM

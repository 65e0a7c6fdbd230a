// The command-line options that the game and the driver share. Only their main.cpp includes this.
#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "base/package.h"
#include "core/settings.h"

namespace tormelix::drive {

struct SettingsOptions {
  std::string home;
  std::string size;
  std::string server;
  std::vector<std::string> assignments;

  void AddTo(CLI::App& app) {
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
      return failed->get_name() + ": " + error.what() + " (see --help)\n";
    });
    app.set_version_flag("--version", "Tormelix " + PackageVersion());
    app.add_option("--size", size, "The size of the screen in pixels")->type_name("WxH");
    app.add_option("--home", home, "The folder of settings, accounts and saves")->type_name("DIR");
    app.add_option("--server", server, "A server to use in place of the local one")->type_name("URL");
    app.add_option("--set", assignments, "Overrides a setting (docs/settings.md)")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
  }

  // The settings of `home`, if there is one, with the options applied.
  Settings Load() const {
    Settings settings = home.empty() ? Settings{} : LoadSettings(std::filesystem::absolute(home));
    if (!size.empty()) OverrideSize(settings, size);
    if (!server.empty()) OverrideSetting(settings, "server=" + server);
    for (const std::string& assignment : assignments) OverrideSetting(settings, assignment);
    return settings;
  }
};

}  // namespace tormelix::drive

// How one family of screens opens another without knowing it. The owner registers its feature when its module starts,
// and a button or a table row names it. A feature that nobody has registered shows a tip instead.
//
//   inline constexpr FEATURES::Feature<int> kHeroWindow{"HERO_WINDOW"};
//   FEATURES::Register(kHeroWindow, [](int typeId) { ... });
//   FEATURES::Open(kHeroWindow, 1003);
#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <type_traits>

namespace tormelix::SCENE {
class clsScene;
}

namespace tormelix::FEATURES {

// By convention the name is the alias of the module that opens the feature, such as "MAIL_WINDOW".
template <class... Args>
struct Feature {
  using Opener = std::function<void(Args...)>;

  std::string_view name;
};

// The two kinds that tables name: Window{row.DoTouch} opens on the running scene. Mode{row.DoTouch} builds itself on
// the new scene that it is given, and calls back once when the player leaves.
using Window = Feature<>;
using BackCb = std::function<void()>;
using Mode = Feature<SCENE::clsScene&, BackCb>;

bool IsRegistered(std::string_view name);
void ShowNotOpenTip();

// The registry with the openers' types erased. Find gives null for an unknown name.
void Store(std::string_view name, std::any opener);
const std::any* Find(std::string_view name);
[[noreturn]] void FailMismatch(std::string_view name);

template <class... Args>
void Register(Feature<Args...> feature, typename Feature<Args...>::Opener opener) {
  Store(feature.name, std::move(opener));
}

// Answers whether the feature was there to open.
template <class... Args>
bool Open(Feature<Args...> feature, std::type_identity_t<Args>... args) {
  const std::any* stored = Find(feature.name);
  if (!stored) {
    ShowNotOpenTip();
    return false;
  }
  const auto* opener = std::any_cast<typename Feature<Args...>::Opener>(stored);
  if (!opener) FailMismatch(feature.name);
  (*opener)(std::forward<Args>(args)...);
  return true;
}

}  // namespace tormelix::FEATURES

/*
 * Keeps a registry from server id to live object. Its pointers are weak, so being listed keeps
 * nothing alive, and an entry whose object has died reads as a free id.
 */
#include "player/char.h"

#include <fmt/format.h>

#include <map>

namespace tormelix::CHAR {
namespace {

struct State {
  std::map<std::string, std::weak_ptr<clsChar>, std::less<>> charMap;
};

auto& charMap() { return ModuleState<State>().charMap; }

}  // namespace

void clsChar::Init() {
  clsObject::Init();
  if (!sId_) return;
  AssertSIdIsFree(*sId_);
  charMap()[*sId_] = Weak(this);
}

void clsChar::OnRelease() {
  clsObject::OnRelease();
  // An entry that now leads to another object stays.
  if (sId_ && GetCharBySId(*sId_).get() == this) charMap().erase(*sId_);
}

std::shared_ptr<clsChar> GetCharBySId(std::string_view sId) {
  const auto entry = charMap().find(sId);
  return entry == charMap().end() ? nullptr : entry->second.lock();
}

void AssertSIdIsFree(std::string_view sId) {
  if (GetCharBySId(sId)) Fail(fmt::format("sId={} dumplicated!", sId));
}

}  // namespace tormelix::CHAR

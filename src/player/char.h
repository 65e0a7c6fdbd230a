// What the player, heroes, items and pieces of equipment have in common: the server may know them by an id.
#pragma once

#include <optional>

#include "core/object.h"

namespace tormelix::CHAR {

class clsChar : public clsObject {
 public:
  const std::optional<std::string>& GetSId() const { return sId_; }

 protected:
  explicit clsChar(std::optional<std::string> sId = {}) : sId_(std::move(sId)) {}

  // Throws when a live object has the same server id.
  void Init() override;
  void OnRelease() override;

 private:
  std::optional<std::string> sId_;
};

// Null unless a live object has that server id.
std::shared_ptr<clsChar> GetCharBySId(std::string_view sId);

// Throws when one has.
void AssertSIdIsFree(std::string_view sId);

}  // namespace tormelix::CHAR

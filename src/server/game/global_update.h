// Derives a reply's `globalUpdate` from the player's save record, so that no handler has to say what it changed.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "base/value.h"

namespace tormelix::server {

// What takes a client from one encoded UserSaveData to the other; nil when nothing does. `Task` and `Shop` are left
// out, since the replies that change them carry them, and so is a field that has become absent. The records that the
// client works on in place (`kInPlaceRecords`) go along only when they are named in `replacedWhole`.
Value DescribeChanges(const Value& before, const Value& after, int64_t now,
                      const std::set<std::string, std::less<>>& replacedWhole = {});

inline constexpr std::string_view kInPlaceRecords[] = {"ColonyData"};

// Adds every amount that a client spends before it has the server's answer.
void AddTrueAmounts(Value& globalUpdate, const Value& save);

// Adds the amounts of these items whether they changed or not, for a client that has played a change on its own copy.
void AddItemAmounts(Value& globalUpdate, const Value& save, const std::set<int>& typeIds);

}  // namespace tormelix::server

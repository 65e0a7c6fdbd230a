/*
 * Decodes reward families and resolves a reward id to its row. Amounts pass through text, so they
 * are parsed and range-checked here before they are stored as int.
 */
#include "content/tables/reward_table.h"

#include "base/lookup.h"
#include "content/tables/row_decoding.h"

namespace tormelix {

int RewardAmounts::Of(int typeId) const { return Lookup(*this, typeId).value_or(0); }

bool RewardAmounts::DecodeFrom(const Value& value, Decoder& decoder) {
  std::map<int, std::string> texts;
  if (!Decode(value, texts, decoder)) return false;
  for (const auto& [typeId, text] : texts) {
    const std::optional<int64_t> amount = ParseInt(text);
    // ParseInt yields 64 bits, so a text like "3000000000" parses but does not fit an int and is
    // rejected, as is "-1".
    if (!amount || *amount < 0 || !std::in_range<int>(*amount)) {
      return decoder.Reject(value, fmt::format("\"{}\" is no amount", text));
    }
    emplace(typeId, *amount);
  }
  return true;
}

// Type must be written out, although the member has a default.
bool RewardConfig::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodeRow(value, decoder, *this, {"Type"});
}

RewardFamily RewardFamily::Load(const TableFile& file) {
  return {DecodeAs<Sheet<std::string, RewardConfig>>(file.root, file.name)};
}

const RewardConfig* FindReward(const Tables& tables, std::string_view rewardId) {
  // The id splits at its first dot: "online.1001" gives family "online" and the text key "1001".
  // An id without a dot has no family to look in.
  const size_t dot = rewardId.find('.');
  if (dot == std::string_view::npos) return nullptr;
  const RewardFamily* family = tables.Find<RewardFamily>(rewardId.substr(0, dot));
  return family ? family->members.Find(rewardId.substr(dot + 1)) : nullptr;
}

}  // namespace tormelix

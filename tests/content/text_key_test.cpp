#include "content/tables/text_key.h"

#include <gmock/gmock.h>

#include "base/codec.h"
#include "base/json.h"
#include "content/formula_fakes.h"
#include "content/tables/ai_graph_table.h"
#include "content/tables/battle_table.h"

namespace tormelix {
namespace {

using testing::HasSubstr;

// Tables write battle ids and graph labels either way; a number and its text are one key.
TEST(TextKeyTest, ANumberAndItsTextAreOneKeyAndAnythingElseIsRefusedByName) {
  EXPECT_EQ(DecodeAs<BattleId>(JSON::Decode("101")), BattleId("101"));
  EXPECT_EQ(DecodeAs<BattleId>(JSON::Decode(R"("bh_1001")")).Text(), "bh_1001");
  EXPECT_EQ(DecodeAs<AiLabel>(JSON::Decode("1")), AiLabel(1));
  EXPECT_EQ(BattleId(101).ToValue(), Value(101));
  EXPECT_EQ(BattleId("bh_1001").ToValue(), Value("bh_1001"));
  EXPECT_THAT(ErrorOf([] { DecodeAs<BattleId>(JSON::Decode("true")); }), HasSubstr("a battle id"));
  EXPECT_THAT(ErrorOf([] { DecodeAs<AiLabel>(JSON::Decode("[1]")); }), HasSubstr("a label"));
}

}  // namespace
}  // namespace tormelix

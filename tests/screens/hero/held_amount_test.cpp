#include "screens/hero/held_amount.h"

#include "player/item.h"
#include "support/runtime_test.h"
#include "support/sample_player.h"

namespace tormelix::HELD_AMOUNT {
namespace {

using HeldAmountTest = RuntimeTest;

// 1001 is in the sample bag; 1003 is not, until it arrives.
TEST_F(HeldAmountTest, FollowsAHeldStackAndOneThatArrivesLater) {
  LoadSamplePlayer();
  const auto owner = New<clsObject>();
  for (const int typeId : {1001, 1003}) {
    EVENT::ListenerRef listener;
    int calls = 0;
    Follow(*owner, listener, typeId, [&calls] { ++calls; });
    ITEM::Update({{1002, 4}});  // Another item leaves it alone.
    EXPECT_EQ(calls, 0) << typeId;
    ITEM::Update({{typeId, 3}});
    EXPECT_EQ(calls, 1) << typeId;
    ITEM::Update({{typeId, 5}});
    EXPECT_EQ(calls, 2) << typeId << ": the stack that arrived is followed from then on";
    EVENT::RemoveEventListener(listener);
  }
  owner->Release();
}

}  // namespace
}  // namespace tormelix::HELD_AMOUNT

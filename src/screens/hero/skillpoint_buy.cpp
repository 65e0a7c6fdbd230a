/*
 * Fills the dialog from the price table and the player's purchase count, and sends one purchase
 * when the player confirms. Labels and purchase find their row by the same rule. Confirming sends
 * first and then closes, whatever came of the request.
 */
#include "screens/hero/skillpoint_buy.h"

#include "content/messages/user_skillpoint.h"
#include "content/tables/user_table.h"
#include "core/import.h"
#include "player/server_data.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"

namespace tormelix::SKILLPOINT_BUY_WINDOW {
namespace {

// Rows are numbered by purchase from 1, so with 2 already made the next is row 3. Null when the
// table has no such row.
const PurchaseRow* rowOf(int count) { return GImport<UserTable>().BuyNPCSkillP.Find(count + 1); }

}  // namespace

void clsSkillPointBuy::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  loadData();
}

void clsSkillPointBuy::loadData() {
  USER::clsUser& player = USER::GetPlayer();
  const int count = player.GetSkillPointBuyActualCount();
  const PurchaseRow* row = rowOf(count);
  SetLabelText("panel.price", "{}", row ? row->Cash : 0);
  SetLabelText("panel.amount", "{}", row ? row->NPCSkillP : 0);
  SetLabelText("panel.remain", "{}", player.GetSkillPointBuyCountLimit() - count);
  SetBtnClickedCB("panel.btn_cancel", [this] { Close(); });
  SetBtnClickedCB("panel.btn_ok", [this] {
    HandleBuySkillPoint();
    Close();
  });
}

void clsSkillPointBuy::HandleBuySkillPoint() {
  USER::clsUser& player = USER::GetPlayer();
  // Looked up afresh, since the count may have moved after the labels were filled. Without a row
  // or enough crystal, nothing is sent.
  const PurchaseRow* row = rowOf(player.GetSkillPointBuyActualCount());
  if (!row || !player.CheckCash(row->Cash)) return;
  // A handler, so that the loading mask holds the screen until the reply has brought the new figures.
  SendUnlessRefused(msg::user_skillpoint::BuySkillPoint{.price = row->Cash}, [](const auto&) {});
}

std::shared_ptr<clsSkillPointBuy> Create(clsObject* /*parentWindow*/) {
  return WINDOW_BASE::Create<clsSkillPointBuy>();
}

std::shared_ptr<clsSkillPointBuy> Open(clsObject* parentWindow) {
  auto window = Create(parentWindow);
  window->Open();
  return window;
}

}  // namespace tormelix::SKILLPOINT_BUY_WINDOW

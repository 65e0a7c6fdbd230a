/*
 * Runs a shop window over one shared shop object: it draws the goods as cards and leads a tap
 * through a confirmation to the purchase. Opening, refreshing and buying all end in the same pair
 * of calls, loadData and then loadScrollView, which rebuild the cards from the shop's current sell
 * list. The header is set up once, and its money then follows the player's resource event. Answers
 * that may come after the window has gone are wrapped in IfAlive. OpenShop provides the shop
 * object, asking the server when the player holds none.
 */
#include "screens/common/shop_window_base.h"

#include <algorithm>
#include <iterator>

#include "battle/skill/skill.h"
#include "content/messages/level_guide.h"
#include "content/messages/shop.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "core/time.h"
#include "core/timer.h"
#include "engine/widgets/scroll_view.h"
#include "net/network.h"
#include "player/equipment.h"
#include "player/item.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/item_grid.h"
#include "ui/widget/property_info.h"
#include "ui/window/msg_box.h"

namespace tormelix::SHOP_WINDOW_BASE {
namespace {

constexpr char kStrip[] = "panel.scrollview";
// Between the description's text and the sides of its list.
constexpr double kDescriptionMargin = 10;
constexpr int kUtc8Seconds = 8 * kSecondsPerHour;

// Null for an absent type, which callers take as having no coin to show.
const CoinTypeRow* coinOf(std::optional<ResourceType> type) {
  return type ? SHOP::GetResourceInfoByType(*type) : nullptr;
}

// Without a type, a row or an icon, the layout's own picture stays.
void showCoin(UI_BASE::clsUIBase& screen, std::string_view path, std::optional<ResourceType> type) {
  const CoinTypeRow* coin = coinOf(type);
  if (coin && !coin->Icon.empty()) screen.SetImage(path, coin->Icon);
}

// Fits an item cell into an area of the layout.
std::shared_ptr<ITEM_WINDOW::clsItemGrid> iconCell(engine::Node& area, ITEM_WINDOW::clsItemGrid::OCI cell) {
  // The area decides the size, whatever width and height the caller had put in the cell.
  cell.width = area.GetSize().width;
  cell.height = area.GetSize().height;
  return New<ITEM_WINDOW::clsItemGrid>(std::move(cell));
}

// After the box has gone, so that a shortage box may open in its place.
void reportLevelGuide() {
  // Only these two lessons end with a purchase; during any other, nothing is sent.
  const std::string& lesson = USER::GetPlayer().GetLevelGuideEventName();
  if (lesson == HOOK::HookType::OpenShop.name || lesson == HOOK::HookType::OpenPaiMai.name) {
    NETWORK::Send(msg::level_guide::FinishedLevelGuide{.eventMainName = lesson});
  }
}

}  // namespace

clsShopItem::clsShopItem(OCI oci) : clsUIBase({.jsonPath = "publish/ui_sell_items_buy.json"}), oci_(std::move(oci)) {}

// Looks the row up anew at each call and may give null, so every caller has to check.
const GoodsRow* clsShopItem::GetShopInfo() const { return oci_.Shop->GetShopInfoByIndex(oci_.Status.infoIndex); }

int clsShopItem::GetItemType() const {
  const GoodsRow* goods = GetShopInfo();
  return goods ? goods->ItemType : 0;
}

void clsShopItem::Init() {
  clsUIBase::Init();
  const GoodsRow* goods = GetShopInfo();
  const ItemRow* item = goods ? ITEM::GetItemInfo(goods->ItemType) : nullptr;
  // Leaves before the button is bound, so a slot without its goods or item row does not react to a
  // press.
  if (!goods || !item) return;
  SetVisible("btn_buy.sell_out", oci_.Status.soldout);
  AddChildByPath("btn_buy.item", iconCell(Child("btn_buy.item"), ITEM_WINDOW::GridInfoOf(goods->ItemType)));
  // Goods sold five at a time read "name x5"; a single one shows the bare name.
  SetLabelText("btn_buy.name", goods->Amount > 1 ? fmt::format("{} x{}", item->Name, goods->Amount) : item->Name);
  SetLabelText("btn_buy.price", "{}", goods->Value);
  showCoin(*this, "btn_buy.currency", goods->ResourceType);
  // A sold-out card is drawn in full, price included, but gets no click handler and so never opens
  // a confirmation.
  if (oci_.Status.soldout) return;
  SetBtnClickedCB("btn_buy", [this] {
    if (oci_.Callback) oci_.Callback(oci_.Status);
  });
}

clsShopItemList::clsShopItemList(OCI oci)
    : clsUIBase({.jsonPath = "publish/ui_sell_list_items.json"}), oci_(std::move(oci)) {}

void clsShopItemList::Init() {
  clsUIBase::Init();
  for (const auto& [slot, status] : oci_.Items) {
    // A local copy of the pointer lets the click handler reach the window without going through
    // this list.
    clsShopWindowBase* window = oci_.Window;
    cells_.push_back(
        AddChildByPath(fmt::format("item{}", slot),
                       New<clsShopItem>(clsShopItem::OCI{
                           .Status = status,
                           .Shop = oci_.Shop,
                           .Callback = [window](const SellStatus& clicked) { window->ItemClicked(clicked); },
                       })));
  }
  // The keys run from 1 without gaps, so size + 1 is the first empty slot: one item hides "item2",
  // two hide nothing.
  for (int slot = static_cast<int>(oci_.Items.size()) + 1; slot <= 2; ++slot) {
    SetVisible(fmt::format("item{}", slot), false);
  }
}

clsShopBuyTips::clsShopBuyTips(OCI oci)
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(kLayout), .IsBucketBottom = false, .AutoClose = true}),
      oci_(std::move(oci)) {}

void clsShopBuyTips::Init() {
  clsWindowBase::Init();
  SetBtnClickedCB("bg_panel.btn_close", [this] {
    // Runs for the close button alone; confirming a purchase does not call it.
    if (oci_.closeCb) oci_.closeCb();
    Close();
  });
  SetBtnClickedCB("bg_panel.btn_ok", [this] { onOk(); });
  SetLabelText("bg_panel.text_name", oci_.name);
  SetLabelText("bg_panel.text_count", "{}", oci_.count);
  SetLabelText("bg_panel.price", "{}", oci_.price);
  SetLabelText("bg_panel.number", "{}", oci_.amount);
  showCoin(*this, "bg_panel.currency", oci_.resourceType);
  AddChildByPath("bg_panel.items",
                 iconCell(Child("bg_panel.items"),
                          {.ItemIcon = oci_.icon, .ItemQuality = oci_.quality, .itemType = oci_.itemType}));
  fillDescription();
  AddEventListener(*this, WINDOW_BASE::EVENT_WINDOW_OPENED, [] { HOOK::DoStep(GUIDE_STEP::OpenShop_5); });
  GUIDE_ANCHORS::Register(*this);
}

void clsShopBuyTips::onOk() {
  // The lesson ends with the press, whether or not the player can pay.
  reportLevelGuide();
  // Goods without a currency are checked against mRESOURCE_TYPE_GAS. Neither outcome closes the
  // box here: with the buyCb that ItemClicked supplies, it closes once the purchase has called
  // back.
  if (!USER::GetPlayer().CheckResource(oci_.resourceType.value_or(mRESOURCE_TYPE_GAS), oci_.price)) return;
  if (oci_.buyCb) oci_.buyCb();
}

void clsShopBuyTips::fillDescription() {
  RemoveChildByPath(kDescriptionList);
  // The text spans the list, as the item's own line above it does.
  const double textWidth = Child(kDescriptionList).GetSize().width - 2 * kDescriptionMargin;
  // A plain item has its description in the scrolling list, and the label is blanked. Equipment
  // has it in the label, which leaves the list to its properties and extra skill. In a list 300
  // wide, the text gets 300 - 2 * 10 = 280.
  if (!oci_.equipmentID) {
    SetLabelText(kDescription, "");
    AddChildByPath(kDescriptionList, New<ITEM_WINDOW::clsItemDesc>(
                                         ITEM_WINDOW::clsItemDesc::OCI{.text = oci_.description, .width = textWidth}));
  } else {
    SetLabelText(kDescription, oci_.description);
    // The rows keep their own size: scaled to the list's width they would stand taller than the list lays them out,
    // and their top would be cut off by the list's edge.
    for (const EQUIPMENT::EquipmentPropEntry& prop : EQUIPMENT::GetEquipmentPropMapBase(*oci_.equipmentID)) {
      AddChildByPath(kDescriptionList,
                     PROPERTY_INFO::CreatePropertyInfo(prop.attr_info.Name, prop.attr_value.base, 0, std::nullopt,
                                                       prop.attr_info.Precision, prop.attr_info.Percent));
    }
    const EquipmentRow* equipment = EQUIPMENT::GetEquipmentInfo(*oci_.equipmentID);
    if (equipment && equipment->ExtraSkill) {
      AddChildByPath(kDescriptionList, New<ITEM_WINDOW::clsItemDesc>(ITEM_WINDOW::clsItemDesc::OCI{
                                           .text = SKILL::GetDesc(*equipment->ExtraSkill, 0), .width = textWidth}));
    }
  }
  // Comes last, when all the rows are in, because the scrolling size has to cover them.
  UI_BASE::RefreshScrollViewSize(Child<engine::ScrollView>(kDescriptionList));
}

clsShopWindowBase::clsShopWindowBase(OCI oci)
    : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::Shop::kLayout)}),
      shop_(std::move(oci.Shop)) {}

void clsShopWindowBase::Init() {
  clsWindowBase::Init();
  loadData();
  // The guide steps wait until the window reports itself open. The goods are centred again at that
  // point, besides the centring done when the cards were built.
  AddEventListener(*this, WINDOW_BASE::EVENT_WINDOW_OPENED, [this] {
    HOOK::DoStep(GUIDE_STEP::OpenShop_4);
    HOOK::DoStep(GUIDE_STEP::OpenPaiMai_6);
    centreGoods();
  });
  GUIDE_ANCHORS::Register(*this);
}

void clsShopWindowBase::loadData() {
  // The flag is raised before setUp runs, so its button handlers and money listener are registered
  // once, however often loadData is called. That first call also builds the cards; after later
  // ones the caller must run loadScrollView itself.
  if (!std::exchange(isSetUp_, true)) setUp();
  updateRefreshTime();
}

void clsShopWindowBase::setUp() {
  SetBtnClickedCB("btn_close", [this] {
    Close();
    // The hook runs from a timer with no delay, after Close has returned. The timer is given the
    // player as its object, not this window, which is closing.
    TIMER::ObjCallOnce(&USER::GetPlayer(), 0, [] { HOOK::DoHook(HOOK::HookType::BackToMainLayer); });
  });
  const ShopRuleRow& rule = shop_->GetRuleInfo();
  SetLabelText("panel.img_title.title", rule.Title);
  SetBtnClickedCB("panel.btn_refresh", [this] { onRefreshClicked(); });
  showCoin(*this, "panel.currency", rule.ResourceType);
  updateMoney();
  // This keeps the money current after a purchase or a paid refresh, since the redraw after those
  // does not touch the label.
  AddEventListener(USER::GetPlayer(), USER::EVENT_RESOURCE_UPDATE, [this] { updateMoney(); });
  loadScrollView();
}

// A card counts as in view when its centre lies within the strip, so one cut off by less than half
// is still kept in sight. The names count from 1 along the strip.
void clsShopWindowBase::AddToSight(GUIDE_TARGETS::Sight& sight) const {
  const engine::Rect view = Child<engine::ScrollView>(kStrip).GetWorldBounds();
  for (size_t at = 0; at < itemList_.size(); ++at) {
    const engine::Node* card = itemList_[at]->GetChildByPath("btn_buy");
    if (card && card->IsShown() && view.Contains(card->GetWorldBounds().Center()))
      sight.KeepBeside(fmt::format("the card of goods {}", at + 1), card->GetWorldBounds());
  }
}

void clsShopWindowBase::hideResource(bool flag) {
  SetVisible("panel.money", !flag);
  SetVisible("panel.currency", !flag);
}

void clsShopWindowBase::setMoneyText(int64_t amount) { SetLabelText("panel.money", "{}", amount); }

void clsShopWindowBase::updateMoney() { setMoneyText(shop_->GetMoney()); }

void clsShopWindowBase::loadScrollView() {
  // The list shares ownership of the cards, so it is emptied along with the strip; otherwise the
  // old cards would live on and still be handed out by GetItemList.
  itemList_.clear();
  auto& strip = Child<engine::ScrollView>(kStrip);
  RemoveChildByPath(kStrip);
  strip.SetBounce(false);

  // Two slots to a column, in the order of the slots.
  std::vector<std::map<int, SellStatus>> columns;
  // A new column starts when the last one holds two. Five goods give columns of 2, 2 and 1, and
  // within each the key is its size before the insertion plus one, so 1 and then 2.
  for (const auto& [index, status] : shop_->GetSellStatusList()) {
    if (columns.empty() || columns.back().size() == 2) columns.emplace_back();
    columns.back().emplace(static_cast<int>(columns.back().size()) + 1, status);
  }
  for (auto& column : columns) {
    const auto list = AddChildByPath(
        kStrip, New<clsShopItemList>(clsShopItemList::OCI{.Items = std::move(column), .Window = this, .Shop = shop_}));
    std::ranges::copy(list->GetItemList(), std::back_inserter(itemList_));
  }
  const double width = strip.GetContentSize().width;
  // Goods 400 wide in a strip of 700 fit: scrolling is turned off and they shift by (700 - 400) /
  // 2 = 150. At exactly the strip's width they count as not fitting, so the strip stays scrollable
  // with no shift.
  const bool fits = width < strip.GetSize().width;
  strip.SetScrollable(!fits);
  strip.SetInertia(!fits);
  centringShift_ = fits ? (strip.GetSize().width - width) / 2 : 0;
  centreGoods();
}

// Changes only the horizontal position. With no shift it does nothing, so goods that overflow the
// strip stay where they are scrolled to.
void clsShopWindowBase::centreGoods() {
  auto& strip = Child<engine::ScrollView>(kStrip);
  if (centringShift_ > 0) strip.SetContentPosition({centringShift_, strip.GetContentPosition().y});
}

// The hours must be in ascending order, as the last is taken for the latest and the first one past
// hourNow for the next. With 9, 12 and 18, hour 10 gives "今日12点". Hour 18 gives "明日9点", because an
// hour that has begun counts as past. The search always finds an hour, since the line before it
// has dealt with the case where none is left.
std::string NextRefreshText(const std::vector<int>& refreshHours, int hourNow) {
  if (refreshHours.empty()) return {};
  if (refreshHours.back() <= hourNow) return fmt::format("明日{}点", refreshHours.front());
  return fmt::format("今日{}点", *std::ranges::find_if(refreshHours, [hourNow](int hour) { return hour > hourNow; }));
}

void clsShopWindowBase::updateRefreshTime() {
  // The server restocks by the clock of UTC+8, wherever the player is.
  const int64_t now = TIME::GetTimeNow() + kUtc8Seconds;
  // For example, 20:00 UTC is 72000 seconds into the day; adding 28800 gives 100800, which wraps
  // to 14400, or hour 4. Adding a day before the second remainder keeps the result from being
  // negative.
  const int hourNow = static_cast<int>((now % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay / kSecondsPerHour);
  const std::string text = NextRefreshText(shop_->GetRuleInfo().RefreshTime, hourNow);
  // A shop without restock hours keeps whatever the layout has in this label.
  if (!text.empty()) SetLabelText("panel.time", text);
}

// The cards drawn by Init stay up until the shop calls back, and only then are the hour and the
// goods redrawn.
void clsShopWindowBase::beforeOpen() {
  clsWindowBase::beforeOpen();
  shop_->AutoRefresh(IfAlive(this, [this] {
    loadData();
    loadScrollView();
  }));
}

void clsShopWindowBase::onRefreshClicked() {
  // Price and currency are read once and captured, so the player's money is checked against the
  // very sum the question named, even if the shop changes while the box is open.
  const int price = shop_->GetRefreshMoney();
  const ResourceType currency = shop_->GetRuleInfo().RefreshResourceType;
  const CoinTypeRow* coin = coinOf(currency);
  const std::string text = fmt::format("是否确定消耗{}{}刷新商品列表？(今日已刷新{}次)", price, coin ? coin->Name : "",
                                       shop_->GetRefreshCount());
  MSG_BOX::CreateModalMsgBox({.btn = MSG_BOX::BTN_OK + MSG_BOX::BTN_CANCEL, .msg = text},
                             IfAlive(this,
                                     [this, price, currency](MSG_BOX::Answer answer) {
                                       if (answer != MSG_BOX::Answer::EVENT_OK_CLICK) return;
                                       if (USER::GetPlayer().CheckResource(currency, price)) onRefreshConfirmed();
                                     }))
      ->Show();
}

void clsShopWindowBase::onRefreshConfirmed() {
  // Pressing OK redraws nothing by itself; the new goods appear when the shop calls back.
  shop_->Refresh(IfAlive(this, [this] {
    loadData();
    loadScrollView();
  }));
}

void clsShopWindowBase::ItemClicked(const SellStatus& status) {
  const GoodsRow* goods = shop_->GetShopInfoByIndex(status.infoIndex);
  const ItemRow* item = goods ? ITEM::GetItemInfo(goods->ItemType) : nullptr;
  if (!item) return;
  // The purchase callback must reach a box that does not exist until Open returns, so it shares
  // this holder, which is filled in afterwards. The pointer inside is weak because the box stores
  // the callback and would otherwise keep itself alive.
  auto tips = std::make_shared<std::weak_ptr<clsShopBuyTips>>();
  *tips = WINDOW_BASE::Open<clsShopBuyTips>(clsShopBuyTips::OCI{
      .name = item->Name,
      .icon = item->Icon,
      .quality = item->Quality,
      .itemType = item->Type,
      .count = ITEM::GetAmountByTypeId(goods->ItemType),
      .amount = goods->Amount,
      .price = goods->Value,
      .resourceType = goods->ResourceType,
      .description = item->Desc,
      .equipmentID = item->EquipmentID,
      .buyCb = IfAlive(this,
                       [this, status, tips] {
                         // The status is captured by value, since the card it came from may be
                         // replaced by a redraw before the player confirms. The inner IfAlive
                         // covers this window closing while the purchase is under way, and the
                         // check on the box covers the player having closed that first.
                         Buy(status, IfAlive(this, [this, tips] {
                               if (const auto open = tips->lock(); IsAlive(open)) open->Close();
                               loadData();
                               loadScrollView();
                             }));
                       }),
  });
}

// Checks no price itself. That happens in the confirmation box, so a derived window with its own
// confirmation has to do it before calling here.
void clsShopWindowBase::Buy(const SellStatus& status, std::function<void()> callback) {
  shop_->Buy(status, std::move(callback));
}

std::vector<std::shared_ptr<clsShopItem>> clsShopWindowBase::GetItemListByResourceType(
    ResourceType resourceType) const {
  std::vector<std::shared_ptr<clsShopItem>> cells;
  std::ranges::copy_if(itemList_, std::back_inserter(cells), [resourceType](const auto& cell) {
    const GoodsRow* goods = cell->GetShopInfo();
    return goods && goods->ResourceType == resourceType;
  });
  // The rows can be read without a check because the filter above dropped cells that have none.
  // Equal prices keep the strip's order: 30, 10, 30 becomes 10, then the first 30, then the
  // second.
  std::ranges::stable_sort(cells, {}, [](const auto& cell) { return cell->GetShopInfo()->Value; });
  return cells;
}

std::pair<engine::Vec2, engine::Size> clsShopWindowBase::GetItemPosAndCSize(const clsShopItem& cell) const {
  const engine::Node& node = cell.GetCProto();
  const engine::Node* parent = node.GetParent();
  // A node's position is relative to its parent, so the parent converts it; a node without one
  // gives its position as it stands.
  return {parent ? parent->ToWorld(node.GetPosition()) : node.GetPosition(), node.GetSize()};
}

void OpenShop(ShopType type, std::function<void(std::shared_ptr<SHOP::clsBase>)> open) {
  const auto& shops = USER::GetPlayer().GetShopList();
  // An entry that holds no shop counts as not held. For a held shop, open runs before this
  // function returns; otherwise it runs when the reply arrives, and not at all if the reply
  // carries no data. Callers must not depend on either timing.
  if (const auto held = shops.find(type); held != shops.end() && held->second) return open(held->second);
  NETWORK::Send(msg::shop::GetShopData{.type = type},
                [type, open = std::move(open)](const msg::shop::WholeShop& reply) {
                  if (reply.data) open(SHOP::Load(type, *reply.data));
                });
}

}  // namespace tormelix::SHOP_WINDOW_BASE

/*
 * Takes chat lines from the server's push and its history replies, keeps the newest of each
 * channel and shows the chosen tab's lines as rows in a sliding panel. Both sources end in
 * netRecv, where the net machine collects lines in a buffer. Once the client machine is idle too,
 * the buffer moves to pending, and loadOneFrame feeds it line by line to the tab machine. The open
 * tab's list takes a line in and tells the panel through hooks, so the machines hold no pointer to
 * it. They live in module state and outlast the panel, which adds its hooks in Init and drops them
 * in OnRelease.
 */
#include "screens/social/chat_widget.h"

#include <algorithm>
#include <climits>

#include "base/state_machine.h"
#include "content/name_check.h"
#include "core/import.h"
#include "core/timer.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/widgets/scroll_view.h"
#include "net/connection.h"
#include "net/network.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/main_panel.h"
#include "ui/reddot.h"
#include "ui/ui_helpers.h"
#include "ui/window/msg_box.h"

namespace tormelix::CHAT_WIDGET {
namespace {

using namespace msg::im;

constexpr double kSlideSeconds = 0.25;
constexpr double kHiddenGap = 50;
constexpr size_t kRowsAFrame = 5;
constexpr std::string_view kHookKey = "ChatWindow";
constexpr std::string_view kPrivateDot = "chat_private";
constexpr int kOverTheHud = 1;

// Name picks the transition. The list comes with NetRecv and RecvCache and the message with
// AddMsg; the other events carry neither.
struct Event {
  std::string Name;
  MessageList list = {};
  std::optional<ChatMessage> message = {};
};
using Machine = STATE_MACHINE::clsStateMachine<Event>;

struct State {
  State() = default;
  State(const State&) = delete;  // It points into itself.
  State& operator=(const State&) = delete;

  MessageList _allMessageList;                               // The newest 50 of each channel, oldest first.
  MessageList _allWorldMessageList, _allPrivateMessageList;  // Newest first.
  // Arrivals collect in the receiving buffer while the screen side is busy.
  MessageList _netCacheMessageListI, _netCacheMessageListII;
  // Points at the buffer that is receiving. The other one is empty, since switchNetCache moves its
  // content out.
  MessageList* netCacheCurrentMessageList = &_netCacheMessageListI;
  // Lines on their way to the tab, newest first once ClientBusy has sorted them. What a broken-off
  // load leaves here stays and joins the next load.
  MessageList pending;
  TIMER::TimerKey loader;
  // The tab machine's answer to one AddMsg: loadOneFrame clears it before the event, and addTo
  // sets it when the open tab's list took the line in.
  bool accepted = false;
  Machine net, client, tab;
  bool isBuilt = false;
};

State& state() { return ModuleState<State>(); }

bool holds(const MessageList& list, int64_t msgId) {
  return std::ranges::any_of(list, [msgId](const ChatMessage& message) { return message.MsgId == msgId; });
}

// A line without a time counts as time 0 and so sorts to the end, where the dropping is done.
// Lines of equal time keep the order they had.
void sortMessageList(MessageList& list) {
  std::ranges::stable_sort(list, std::greater<>(),
                           [](const ChatMessage& message) { return message.Msg.Time.value_or(0); });
}

bool isSameChannel(const ChatMessage& one, const ChatMessage& other) { return one.IsWorld() == other.IsWorld(); }

// Each channel keeps its newest 50, so that a busy world channel never pushes a private line out.
void trimMessageList(MessageList& list) {
  if (list.size() <= static_MaxNum) return;
  sortMessageList(list);
  size_t world = 0, privates = 0;
  // The count runs along the sorted list, so the surplus falls on the oldest. With 70 world lines
  // and 10 private ones, 20 world lines go and 60 lines stay. The counters are captured by
  // reference because the algorithm may copy the predicate.
  std::erase_if(list,
                [&](const ChatMessage& message) { return ++(message.IsWorld() ? world : privates) > static_MaxNum; });
}

bool receiveMessageEx(MessageList& list, const ChatMessage& message) {
  if (holds(list, message.MsgId)) return false;
  list.push_back(message);
  HOOK::DoHook(OnReceive, message);
  sortMessageList(list);
  // The line dropped can be the one just added, if it is older than the 50 already held: OnReceive
  // has then announced it and OnDeleteRedundant takes it back. The copy is needed because pop_back
  // destroys the element that the hook is to get.
  if (list.size() > static_MaxNum) {
    const ChatMessage dropped = list.back();
    list.pop_back();
    HOOK::DoHook(OnDeleteRedundant, list, dropped);
  }
  return true;
}

// The buffer just filled is handed on, and an empty one takes its place.
MessageList switchNetCache() {
  State& s = state();
  MessageList* filled = s.netCacheCurrentMessageList;
  s.netCacheCurrentMessageList =
      filled == &s._netCacheMessageListI ? &s._netCacheMessageListII : &s._netCacheMessageListI;
  s.netCacheCurrentMessageList->clear();
  return std::exchange(*filled, {});
}

bool isIn(const Machine& machine, std::string_view stateName) {
  return machine.FindStateInRunningTab(stateName) != nullptr;
}

// Runs whenever the net or the client machine comes to rest, so the one that finishes last does
// the handing over. Lines that arrive during a load wait in the receiving buffer until ClientDone.
// The test for an empty buffer also stops a loop: an empty RecvCache with nothing pending would
// end in ClientIdle at once, which calls this again.
void handOnIfIdle() {
  State& s = state();
  if (!isIn(s.net, "NetIdle") || !isIn(s.client, "ClientIdle") || s.netCacheCurrentMessageList->empty()) return;
  s.client.ProcessEvent({.Name = "RecvCache", .list = switchNetCache()});
}

// What a tab replays when it is entered. A line that has dropped out is forgotten with its id, so that it is taken
// again when the server's history repeats it.
void remember(const ChatMessage& message) {
  MessageList& list = state()._allMessageList;
  if (holds(list, message.MsgId)) return;
  // The loader hands messages on newest first, so the list is kept in time order and loses its oldest.
  const auto later = [](const ChatMessage& message) { return std::pair(message.Msg.Time.value_or(0), message.MsgId); };
  // Ordered by time and then by id, so lines of equal time have a fixed place whatever order they
  // came in.
  list.insert(std::ranges::upper_bound(list, later(message), {}, later), message);
  const auto ofItsChannel = [&](const ChatMessage& held) { return isSameChannel(held, message); };
  // Only the message's own channel is counted. With 50 world lines held, one more pushes out the
  // oldest world line, which is the new one itself if it is older than the rest. Private lines are
  // not touched.
  if (static_cast<size_t>(std::ranges::count_if(list, ofItsChannel)) > static_MaxNum) {
    list.erase(std::ranges::find_if(list, ofItsChannel));
  }
}

void loadOneFrame();

// Drops the earlier timer first, so that one load runs at a time, even when ClientDone inside
// loadOneFrame has already started the next batch.
void scheduleLoader() {
  State& s = state();
  TIMER::RemoveTimer(s.loader);
  s.loader = TIMER::CallOnce(0, loadOneFrame);
}

// The limit counts lines that the open tab took in, not lines read. Twelve new lines for the open
// tab come as 5, 5 and 2 over three frames. With the panel closed none is accepted, so the whole
// batch is remembered in a single frame.
void loadOneFrame() {
  State& s = state();
  s.loader = {};
  size_t accepted = 0;
  while (accepted < kRowsAFrame) {
    if (s.pending.empty()) {
      // Brings the client to ClientIdle, which may hand on the next buffer at once and fill
      // pending again. The break leaves that new batch to a later frame.
      s.client.ProcessEvent({.Name = "ClientDone"});
      break;
    }
    // A copy, because after the erase a reference to the front would name the next line.
    const ChatMessage message = s.pending.front();
    s.pending.erase(s.pending.begin());
    remember(message);
    s.accepted = false;
    s.tab.ProcessEvent({.Name = "AddMsg", .message = message});
    if (s.accepted) ++accepted;
  }
  // With zero accepted the loop can only have ended through ClientDone, so nothing is left to do.
  // After a fifth row pending may be empty already; the next frame then finds that and ends the
  // load.
  if (accepted > 0) scheduleLoader();
}

// Replaces the three machines but leaves the lists, the buffers and pending as they are. The
// callbacks go through state() rather than machines(), because isBuilt turns true only at the end
// and machines() would start the build over until then.
void buildMachines() {
  State& s = state();
  s.net = {};
  s.client = {};
  s.tab = {};

  const auto netIdle = Machine::CreateState("NetIdle", [](Machine&, const auto&, const Event&) {
    State& st = state();
    const MessageList& receiving = *st.netCacheCurrentMessageList;
    // Has to come before handOnIfIdle, which may empty the buffer that is searched here.
    if (isIn(st.tab, "TabClose") && std::ranges::any_of(receiving, &ChatMessage::IsPrivate)) {
      REDDOT::SetActive(kPrivateDot, true);
    }
    handOnIfIdle();
  });
  const auto netBusy = Machine::CreateState("NetBusy", [](Machine&, const auto&, const Event& event) {
    MessageList& receiving = *state().netCacheCurrentMessageList;
    for (const ChatMessage& message : event.list) {
      // Checks this buffer alone. A line that came in an earlier batch is caught later, by
      // remember and receiveMessageEx, each against its own list.
      if (!holds(receiving, message.MsgId)) receiving.push_back(message);
    }
  });
  s.net.AddTransition({netIdle, "NetRecv", netBusy});
  s.net.AddTransition({netBusy, "", netIdle});
  s.net.SetInitialState("NetIdle");

  const auto clientIdle =
      Machine::CreateState("ClientIdle", [](Machine&, const auto&, const Event&) { handOnIfIdle(); });
  const auto clientBusy = Machine::CreateState(
      "ClientBusy",
      [](Machine&, const auto&, const Event& event) {
        State& st = state();
        // TabSwitch replays the remembered lines and RecvCache brings the buffer just handed on.
        // WindowOpen adds nothing and only takes up what an earlier load left in pending.
        const MessageList& incoming = event.Name == "TabSwitch" ? st._allMessageList : event.list;
        for (const ChatMessage& message : event.Name == "WindowOpen" ? MessageList() : incoming) {
          if (!holds(st.pending, message.MsgId)) st.pending.push_back(message);
        }
        // Newest first, so the first frames bring the lines that stand at the top of the list, and
        // a load that is cut short has shown the most recent ones.
        sortMessageList(st.pending);
        trimMessageList(st.pending);
        if (!st.pending.empty()) {
          scheduleLoader();
        } else {
          st.client.ProcessEvent({.Name = "ClientDone"});
        }
      },
      [](Machine&, const auto&, const Event&) {
        // Leaving the state cancels the coming frame's load but does not clear pending.
        TIMER::RemoveTimer(state().loader);
        state().loader = {};
      });
  for (const char* opening : {"WindowOpen", "TabSwitch", "RecvCache"}) {
    s.client.AddTransition({clientIdle, opening, clientBusy});
  }
  // TabSwitch is in both lists: from idle it starts a replay, and during a load it breaks the load
  // off, so that the tab being entered can start its own.
  for (const char* ending : {"WindowClose", "ClientDone", "TabSwitch"}) {
    s.client.AddTransition({clientBusy, ending, clientIdle});
  }
  s.client.SetInitialState("ClientIdle");

  const auto tabClose = Machine::CreateState("TabClose");
  // Entering asks for a replay unless a load is already under way. Leaving empties the tab's list:
  // if the ids stayed, the next replay would be refused as duplicates, OnReceive would not fire
  // and the tab would come up without rows.
  const auto tabWorld = Machine::CreateState(
      "TabWorld",
      [](Machine&, const auto&, const Event&) {
        if (isIn(state().client, "ClientIdle")) state().client.ProcessEvent({.Name = "TabSwitch"});
      },
      [](Machine&, const auto&, const Event&) { state()._allWorldMessageList.clear(); });
  const auto tabPrivate = Machine::CreateState(
      "TabPrivate",
      [](Machine&, const auto&, const Event&) {
        if (isIn(state().client, "ClientIdle")) state().client.ProcessEvent({.Name = "TabSwitch"});
        REDDOT::SetActive(kPrivateDot, false);
      },
      [](Machine&, const auto&, const Event&) { state()._allPrivateMessageList.clear(); });
  // A line of the other channel, or of neither, leaves accepted false, and the loader goes
  // straight on to the next. The line is not lost, since remember stored it before, and a later
  // replay brings it to its own tab.
  const auto addTo = [](bool isWorld) {
    return [isWorld](Machine&, const auto&, const Event& event) {
      const ChatMessage& message = *event.message;
      if (message.IsWorld() != isWorld || !(message.IsWorld() || message.IsPrivate())) return;
      state().accepted =
          receiveMessageEx(isWorld ? state()._allWorldMessageList : state()._allPrivateMessageList, message);
    };
  };
  // TabClose has no transition for AddMsg, so lines that arrive while the panel is closed are
  // remembered but enter no tab list. Opening leads to the world tab, which is why Show selects
  // that one.
  s.tab.AddTransition({tabClose, "WindowOpen", tabWorld});
  s.tab.AddTransition({tabPrivate, "ToWorld", tabWorld});
  s.tab.AddTransition({tabWorld, "ToPrivate", tabPrivate});
  s.tab.AddTransition({tabWorld, "AddMsg", tabWorld, addTo(true)});
  s.tab.AddTransition({tabPrivate, "AddMsg", tabPrivate, addTo(false)});
  s.tab.AddTransition({tabWorld, "WindowClose", tabClose});
  s.tab.AddTransition({tabPrivate, "WindowClose", tabClose});
  s.tab.SetInitialState("TabClose");
  s.isBuilt = true;
}

State& machines() {
  if (!state().isBuilt) buildMachines();
  return state();
}

// The push and the history replies share this path, so a line that comes both ways is recognised
// by its id and kept once.
void netRecv(const MsgMap& map) {
  Event event{.Name = "NetRecv"};
  for (const auto& [msgId, entry] : map) {
    event.list.push_back({.MsgId = msgId, .From = entry.From, .To = entry.To, .Msg = entry.Msg});
  }
  machines().net.ProcessEvent(event);
}

void toBoth(const std::string& name) {
  machines().client.ProcessEvent({.Name = name});
  machines().tab.ProcessEvent({.Name = name});
}

}  // namespace

const MessageList& GetAllMessageList() { return machines()._allMessageList; }
const MessageList& GetTabList(bool isWorld) {
  return isWorld ? machines()._allWorldMessageList : machines()._allPrivateMessageList;
}

void OnReceiveMSG(const msg::im::OnReceiveMSG& push) {
  netRecv({{push.msgId, Entry{.From = push.from, .To = push.to, .Msg = push.msg}}});
}

clsChatWindow::clsChatWindow(engine::Node& parentNode, std::function<void()> showButton)
    : clsUIBase({.jsonPath = "publish/ui_chat_panel.json"}),
      parentNode_(engine::Share(parentNode)),
      showButton_(std::move(showButton)) {}

void clsChatWindow::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  machines();
  const engine::Node& parent = *parentNode_.lock();
  shownAt_ = {parent.GetPosition().x, 0};
  // The hidden place lies the panel's own width and 50 more to the left of the shown one. With the
  // parent at x 0 and a width of 400 that is -450.
  hiddenAt_ = {parent.GetPosition().x - GetSize().width - kHiddenGap, 0};
  SetBtnClickedCB("panel.btn_close", [this] { hide(); });
  SetBtnClickedCB("panel.world_panel.btn_send", [this] { sendMessage(true); });
  SetBtnClickedCB("panel.private_panel.btn_send", [this] { sendMessage(false); });
  refreshPrice();
  AddEventListener(USER::GetPlayer(), USER::EVENT_USER_UPDATE, [this](const USER::FieldUpdate& update) {
    if (update.key == "ChatData") refreshPrice();
  });
  worldInput_ = EDITOR_WITH_CURSOR::CreateController(*this, "panel.world_panel.scrollview_edit",
                                                     "panel.world_panel.scrollview_edit.edit");
  worldInput_->AddEventListenerTextField(sendOnEnter(true));
  privateInput_ = EDITOR_WITH_CURSOR::CreateController(*this, "panel.private_panel.scrollview_edit",
                                                       "panel.private_panel.scrollview_edit.edit");
  privateInput_->AddEventListenerTextField(sendOnEnter(false));
  initTabs();

  // They go with the panel's release.
  watchPresses();
  HOOK::AddHook(OnReceive, kHookKey, [this](const ChatMessage& message) { changeRow(message, true); });
  HOOK::AddHook(OnDeleteRedundant, kHookKey,
                [this](const MessageList&, const ChatMessage& message) { changeRow(message, false); });
  HOOK::AddHook(TalkToPrivate, kHookKey, [this](int64_t id, const std::string& name) { talkTo(id, name); });
  REDDOT::InitUIObj(*this, kPrivateDot);
  // The history is asked for again when the host connects. The reply goes to netRecv and captures
  // nothing of the panel, so it may arrive after the panel has gone.
  AddEventListener(NETWORK::GetClientHostByTag(NETWORK::DEFAULT_SERVER_TAG, true), NETWORK::EVENT_ON_HOST_CONNECTED,
                   [] { NETWORK::Send(RequestMsg{}, [](const RequestMsg::Reply& reply) { netRecv(reply.MsgMap); }); });
}

// The hooks go first, so that no line reaches a panel that is being taken apart. The base class
// comes last, after the rows and controllers that belong to this panel.
void clsChatWindow::OnRelease() {
  HOOK::DelHook(OnReceive, kHookKey);
  HOOK::DelHook(OnDeleteRedundant, kHookKey);
  HOOK::DelHook(TalkToPrivate, kHookKey);
  for (auto& [msgId, row] : std::exchange(rows_, {})) row->Release();
  if (worldInput_) worldInput_->Release();
  if (privateInput_) privateInput_->Release();
  if (tabs_) tabs_->Release();
  showButton_ = nullptr;
  clsUIBase::OnRelease();
}

void clsChatWindow::initTabs() {
  tabs_ = TAB::CreateController();
  worldTab_ = TAB::CreateTab(*tabs_, Child("panel.checkbox_world"), nullptr, "world");
  privateTab_ = TAB::CreateTab(*tabs_, Child("panel.checkbox_private"), nullptr, "private");
  for (const auto& [tab, isWorld] : {std::pair{worldTab_, true}, std::pair{privateTab_, false}}) {
    AddEventListener(*tab, TAB::EVENT_AFTER_ACTIVE, [this, isWorld] { onTabActive(isWorld); });
    AddEventListener(*tab, TAB::EVENT_AFTER_INACTIVE, [this] { onTabInactive(); });
  }
}

void clsChatWindow::Show() {
  // Over the HUD's other corner panels while it is out.
  if (const auto parent = parentNode_.lock()) parent->SetZOrder(kOverTheHud);
  engine::Node& node = GetCProto();
  node.SetVisible(false);
  SetUsable("panel", false);
  // Stays off until the slide has ended, so that a click cannot start the slide out against the
  // slide in.
  SetVisible("panel.btn_close", false);
  SetUsable("panel.btn_close", false);
  node.SetPosition(hiddenAt_);
  node.SetVisible(true);
  SetUsable("panel", true);
  Run(engine::act::Sequence({engine::act::MoveTo(kSlideSeconds, shownAt_), engine::act::Call(IfAlive(this, [this] {
                               SetVisible("panel.btn_close", true);
                               SetUsable("panel.btn_close", true);
                               NETWORK::Send(RequestMsg{},
                                             [](const RequestMsg::Reply& reply) { netRecv(reply.MsgMap); });
                               // Selecting the tab runs onTabActive, which starts the replay,
                               // while its ToWorld finds no transition from TabClose. WindowOpen
                               // then moves the tab machine to the world tab, before the loader's
                               // timer feeds it the first line.
                               tabs_->SelectTab(*worldTab_);
                               toBoth("WindowOpen");
                             }))}));
}

void clsChatWindow::hide() {
  SetVisible("panel.btn_close", false);
  SetUsable("panel.btn_close", false);
  Run(engine::act::Sequence({engine::act::MoveTo(kSlideSeconds, hiddenAt_), engine::act::Call(IfAlive(this, [this] {
                               NETWORK::Send(ShutdownIM{});
                               if (const auto parent = parentNode_.lock()) parent->SetZOrder(0);
                               // Has to run before Release, which clears showButton_. The local
                               // copy keeps the function alive during the call.
                               if (const auto showButton = showButton_) showButton();
                               Release();
                               RemoveFromParent();
                               // The hooks are gone by now, so nothing that the machines do on
                               // closing reaches the panel.
                               toBoth("WindowClose");
                             }))}));
}

void clsChatWindow::setAreaEnabled(std::string_view area, bool enabled) {
  SetVisible(area, enabled);
  // The send button and the edit field lose their touches together with the area's visibility, so
  // that the tab in front is the one that takes input.
  for (const char* part : {".btn_send", ".scrollview_edit", ".scrollview_edit.edit"}) {
    Child(std::string(area) + part).SetTouchable(enabled);
  }
}

// An idle client starts the replay at the first TabSwitch, and the loader's first frame comes
// after the tab machine has changed tabs below. A busy client is stopped by it instead; if no
// buffer was waiting it is then idle, and the entry of the new tab sends the second TabSwitch that
// starts the replay.
void clsChatWindow::onTabActive(bool isWorld) {
  machines().client.ProcessEvent({.Name = "TabSwitch"});
  setAreaEnabled("panel.world_panel", isWorld);
  setAreaEnabled("panel.private_panel", !isWorld);
  if (!isWorld && talkTo_) SetLabelText("panel.private_panel.name", talkTo_->second);
  machines().tab.ProcessEvent({.Name = isWorld ? "ToWorld" : "ToPrivate"});
}

void clsChatWindow::onTabInactive() {
  // The held changes belong to the tab that is being left. Its lines are remembered apart from the
  // rows, so a later visit can bring them again.
  heldRowChanges_.clear();
  for (auto& [msgId, row] : std::exchange(rows_, {})) {
    row->RemoveFromParent();
    row->Release();
  }
  refreshList();
}

void clsChatWindow::refreshPrice() {
  const std::optional<ChatRecord>& record = USER::GetPlayer().GetChatData();
  // freeChatTimes counts the free messages already used, and a missing record counts as none. If
  // the allowance were 10 and 3 were used, the label would read (7).
  const int used = record ? record->freeChatTimes : 0;
  SetVisible("panel.world_panel.price_panel.free_panel", !CHAT_RULES::CostsGas(used));
  SetVisible("panel.world_panel.price_panel.gold_panel", CHAT_RULES::CostsGas(used));
  SetLabelText("panel.world_panel.price_panel.free_panel.residue", "({})", CHAT_FREE_TIMES - used);
}

// On a keyboard the line goes out with Enter, as with the send button.
EDITOR_WITH_CURSOR::clsEditorWithCursor::FieldCb clsChatWindow::sendOnEnter(bool isWorld) {
  return [this, isWorld](engine::TextField&, engine::TextFieldEvent event) {
    if (event.kind == engine::TextFieldEvent::Kind::Submitted && event.key == engine::kKeyEnter) sendMessage(isWorld);
  };
}

// The checks come before the cooldown is set, so a refused line costs the player no wait. The
// reply is ignored and no row is added here: the player's own line shows once the server delivers
// it through netRecv. VIP level and cooldown apply to the world channel, the price check to both.
void clsChatWindow::sendMessage(bool isWorld) {
  if (!isWorld && !talkTo_) {
    MSG_BOX::CreateTips("请先选择私聊对象");
    return;
  }
  const std::string text = (isWorld ? worldInput_ : privateInput_)->GetText();
  USER::clsUser& player = USER::GetPlayer();
  if (isWorld && isCoolingDown_) return void(MSG_BOX::CreateTips("请不要说话太快"));
  if (!NAME_CHECK::IsNameValid(GetTables(), text)) return void(MSG_BOX::CreateTips("发言中含有非法字符"));
  if (CHAT_RULES::IsTooWide(text)) return void(MSG_BOX::CreateTips("输入字符超过上限"));
  if (text.empty()) return void(MSG_BOX::CreateTips("请输入要发送的信息"));
  const std::optional<ChatRecord>& record = player.GetChatData();
  if (CHAT_RULES::CostsGas(record ? record->freeChatTimes : 0) && !player.CheckGold(CHAT_COST)) return;
  if (isWorld) {
    if (player.GetVipLevel() < CHAT_VIP) return void(MSG_BOX::CreateTips(fmt::format("VIP{}以上才能发言", CHAT_VIP)));
    isCoolingDown_ = true;
    TIMER::ObjCallOnce(this, CHAT_RULES::kWorldCooldownSeconds, [this] { isCoolingDown_ = false; });
  }
  To to{.Channel = isWorld ? mIM_CHANNEL_TYPE_WORLD : mIM_CHANNEL_TYPE_USER};
  if (!isWorld) {
    to.Id = talkTo_->first;
    to.Name = talkTo_->second;
  }
  NETWORK::Send(ReqSendMsg{.to = to, .msg = {.Content = text}}, [](const ReqSendMsg::Reply&) {});
  worldInput_->SetText("");
  privateInput_->SetText("");
}

void clsChatWindow::talkTo(int64_t id, std::string name) {
  SetLabelText("panel.private_panel.name", name);
  // Stored before the tab is selected, because onTabActive writes the name from talkTo_. The label
  // is also set directly above, for the case that the private tab is already in front and no
  // selection follows.
  talkTo_ = {id, std::move(name)};
  if (tabs_->GetFocused() != privateTab_.get()) tabs_->SelectTab(*privateTab_);
}

// A node over the list hears its touches before the rows do, and lets them through.
void clsChatWindow::watchPresses() {
  engine::Widget& list = Child("panel.msg_panel.scrollview");
  const auto watcher = GetDirector().Make<engine::Node>();
  list.GetParent()->AddChild(watcher, list.GetZOrder() + 1);
  // Serves a cancelled touch as well: otherwise isListPressed_ would stay set and changes would
  // pile up unseen until another touch ended.
  const auto released = [this](engine::Touch&) { letRowsGo(); };
  watcher->AddTouchListener({.covers = [&list](engine::Vec2 point) { return list.HitTest(point); },
                             .began =
                                 [this](engine::Touch&) {
                                   isListPressed_ = true;
                                   return true;
                                 },
                             .ended = released,
                             .cancelled = released});
}

// A new row goes on top and pushes the others down, and a dropped one takes its place away: under a finger that
// would move the row that it pressed.
void clsChatWindow::changeRow(const ChatMessage& message, bool isAdded) {
  // While older changes wait, a new one queues behind them even without a finger on the list. If
  // the removal of a line overtook its waiting addition, it would find no row, and the addition
  // would then leave a row that nothing takes away.
  if (!isListPressed_ && heldRowChanges_.empty()) return isAdded ? addRow(message) : removeRow(message.MsgId);
  heldRowChanges_.emplace_back(message, isAdded);
}

// The row that was pressed has its tap first: what waited comes on a later frame, as many rows a frame as the loader
// brings.
void clsChatWindow::letRowsGo() {
  isListPressed_ = false;
  if (heldRowChanges_.empty() || rowRelease_) return;
  rowRelease_ = TIMER::ObjCallOnce(this, 0, [this] {
    // Cleared first, so that the call at the end can set a timer for the next frame. If the list
    // is pressed again by now, the changes go on waiting and the next release sets the timer.
    rowRelease_ = {};
    if (isListPressed_) return;
    size_t added = 0;
    while (!heldRowChanges_.empty() && added < kRowsAFrame) {
      const auto [message, isAdded] = heldRowChanges_.front();
      heldRowChanges_.erase(heldRowChanges_.begin());
      if (isAdded) {
        addRow(message);
        ++added;
      } else {
        removeRow(message.MsgId);
      }
    }
    letRowsGo();
  });
}

void clsChatWindow::addRow(const ChatMessage& message) {
  const bool onWorld = tabs_->GetFocused() == worldTab_.get();
  if (message.IsWorld() != onWorld || rows_.contains(message.MsgId)) return;
  const int64_t me = USER::GetPlayer().GetId();
  std::shared_ptr<clsChatListCommonWidget> row;
  // A private line of the player's own is laid out by its receiver. Without a receiver's id it
  // falls to the common row, as do world lines and lines from others.
  if (message.IsPrivate() && message.From.Id == me && message.To.Id) {
    row = New<clsChatPrivateListWidget>(message.To, message.Msg);
  } else {
    row = New<clsChatListWidget>(Entry{.From = message.From, .To = message.To, .Msg = message.Msg});
  }
  // A later time gives a smaller order: time 100 gives 2147483547 and time 101 gives 2147483546. A
  // line without a time gets INT_MAX. The lower bound keeps a very large time from wrapping round
  // in the cast.
  const int order = static_cast<int>(std::max<int64_t>(INT_MIN, INT_MAX - message.Msg.Time.value_or(0)));
  auto& list = Child<engine::ScrollView>("panel.msg_panel.scrollview");
  row->AddTo(list, order);
  row->GetPlacedNode().SetTag(order);
  rows_[message.MsgId] = row;
  refreshList();
}

void clsChatWindow::removeRow(int64_t msgId) {
  const auto row = rows_.find(msgId);
  // Finding no row is normal, since addRow passes over lines of the tab that is not in front.
  if (row == rows_.end()) return;
  row->second->RemoveFromParent();
  row->second->Release();
  rows_.erase(row);
  refreshList();
}

void clsChatWindow::refreshList() {
  UI_BASE::RefreshScrollViewSize(Child<engine::ScrollView>("panel.msg_panel.scrollview"));
}

void Init() {
  // Makes the next call of machines() build them again, with fresh callbacks and in their initial
  // states.
  state().isBuilt = false;
  NETWORK::OnPush<msg::im::OnReceiveMSG>(OnReceiveMSG);
  FEATURES::Register(MAIN_PANEL::kChatWidget, [](engine::Node& parentNode, FEATURES::BackCb showButton) {
    // A new panel is made for each opening, since hide releases the old one. Its rows come from
    // the lines that the machines have remembered meanwhile.
    const auto panel = New<clsChatWindow>(parentNode, std::move(showButton));
    panel->AddTo(parentNode, 100);
    panel->GetCProto().SetTag(100);
    panel->Show();
  });
}

}  // namespace tormelix::CHAT_WIDGET

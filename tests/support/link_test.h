// A client with its game link started, and a game server whose every packet the test reads and writes.
#pragma once

#include <chrono>
#include <deque>
#include <thread>

#include "engine/widgets/widget.h"
#include "net/connection.h"
#include "net/network.h"
#include "support/ui_test.h"
#include "ui/window/loading_mask.h"
#include "ui/window/msg_box.h"

namespace tormelix {

class LinkTest : public UiTest {
 protected:
  LinkTest() { StartLink(); }

  // Call it again after Restart and StartUi.
  void StartLink() {
    NETWORK::Init();
    NETWORK::SetGameServer({"127.0.0.1", server_->Port()});
  }

  int ScriptedPort() const { return server_->Port(); }

  // A test that brings a real server steps it here, between two frames of Until.
  virtual void StepServer() {}

  // Steps the client and the servers in turn, so that the machine's speed decides nothing. The clock stands still. The
  // patience is far beyond what a busy machine takes.
  void Until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    for (listen(); !done(); listen()) {
      Assert(std::chrono::steady_clock::now() < deadline, "waited in vain");
      runtime->Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  std::string NextPacket() {
    Until([this] { return !received_.empty(); });
    const std::string packet = received_.front();
    received_.pop_front();
    return packet;
  }

  RequestMessage NextRequest() { return RequestMessage::Unpack(NextPacket()); }

  // Each returns once the client has handled the packet.
  void Deliver(const PushMessage& push) {
    bool isHandled = false;
    const auto listener =
        EVENT::AddEventListener(nullptr, Connection(), NETWORK::EVENT_ON_HOST_RECEIVE, [&] { isHandled = true; });
    Push(push);
    Until([&] { return isHandled; });
    EVENT::RemoveEventListener(listener);
  }

  // Sends it on its way, and returns at once.
  void Push(const PushMessage& push) {
    server_->Send(peer_, push.Pack());
    server_->Flush();
  }

  void Reply(const RequestMessage& request, Value::Map fields = {}, KX_NETWORK_CODE code = KX_NETWORK_CODE::SUCCESS) {
    fields.emplace_back("code", Encode(code));
    Deliver({"NETWORK", "GDoCallback", {request.id, std::move(fields)}});
  }

  void DropClient() { server_->DisconnectNow(peer_); }

  static NETWORK::clsConn& Connection() { return NETWORK::GetClientHostByTag(NETWORK::GAME_SERVER_TAG, true); }

  // The newest live object of a class, or null.
  template <class T>
  static std::shared_ptr<T> Newest() {
    std::shared_ptr<T> newest;
    for (const auto& object : GetAllObject()) {
      if (auto match = std::dynamic_pointer_cast<T>(object)) newest = std::move(match);
    }
    return newest;
  }

  static bool IsMasked() { return Newest<LOADING_MASK_WINDOW::clsLoadingMask>() != nullptr; }

  // All that the newest box or tip shows, run together; empty when there is none.
  template <class Box>
  static std::string TextOf() {
    const auto box = Newest<Box>();
    return box ? textsUnder(box->GetCProto()) : "";
  }

  // Presses the newest box's OK, and answers its message.
  std::string DismissBox() {
    Seconds(0.5);
    const auto box = Newest<MSG_BOX::clsModalMsgBox>();
    Assert(box, "no box is open");
    const std::string text = box->GetCProto().Get<engine::Widget>("bg.scrollview.text").GetText();
    Tap(box->GetCProto().Get<engine::Widget>("bg.btn1_bg.btn_ok"));
    Seconds(0.5);
    return text;
  }

 private:
  static std::string textsUnder(const engine::Node& node) {
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    std::string texts = widget ? widget->GetText() : "";
    for (const auto& child : node.GetChildren()) texts += textsUnder(*child);
    return texts;
  }

  void listen() {
    StepServer();
    while (const std::optional<Transport::Event> event = server_->Service()) {
      if (event->kind == Transport::Event::Kind::Connect) peer_ = event->peer;
      if (event->kind == Transport::Event::Kind::Receive) received_.push_back(event->bytes);
    }
  }

  std::unique_ptr<Transport> server_ = Transport::CreateServer(0, 8);
  Transport::PeerId peer_ = 0;
  std::deque<std::string> received_;
};

}  // namespace tormelix

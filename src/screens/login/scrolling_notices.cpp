#include "screens/login/scrolling_notices.h"

#include <deque>
#include <list>

#include "base/text.h"
#include "core/hook.h"
#include "core/time.h"
#include "core/timer.h"
#include "engine/action.h"
#include "net/network.h"
#include "ui/window/window_base.h"

namespace tormelix::CYCLE_BULLETINBOARD_WINDOW {
namespace {

namespace act = engine::act;

int64_t deviceTime() { return static_cast<int64_t>(TIME::GetTimeOfDay()); }
int64_t instantOf(std::string_view dateTime) { return TIME::sDate2Sec(ReplaceAll(dateTime, "/", "-")); }

class clsWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsWindow()
      : clsWindowBase(
            {.jsonPath = "publish/ui_main_notice.json", .OpenType = WINDOW_BASE::OPEN_SCALE, .MaskDisabled = true}) {}

  // From beyond the right edge until it has left past the left one.
  void Scroll(std::string_view content, std::function<void()> onEnd) {
    SetLabelText("scrollview.desc", content);
    engine::Node& text = Child("scrollview.desc");
    const double stripWidth = Child("scrollview").GetSize().width, textWidth = text.GetSize().width;
    const double way = stripWidth + textWidth;
    text.SetPosition(stripWidth + textWidth / 2, text.GetPosition().y);
    text.Run(act::Sequence({act::MoveBy(way / SCROLL_VELOCITY, {-way, 0}), act::Call(std::move(onEnd))}));
  }
};

class clsNoticeListener : public clsObject {
 private:
  struct Notice {
    int64_t endTime = 0;
    double interval = 0;  // In seconds.
    std::string content;
    TIMER::TimerKey timer = {};
  };
  using NoticeRef = std::list<Notice>::iterator;

  void Init() override {
    AddEventListener(*this, EVENT_ON_RECEIVE_NOTICE,
                     [this](const msg::notice::Schedule& schedule) { onReceiveNotice(schedule); });
  }

  void OnRelease() override {
    if (bulletinWindow_) bulletinWindow_->Close();
  }

  void onReceiveNotice(const msg::notice::Schedule& schedule) {
    const int64_t startTime = instantOf(schedule.startTime);
    const NoticeRef notice = notifications_.insert(
        notifications_.end(), {instantOf(schedule.endTime), schedule.interval.value_or(0) * 60, schedule.content});
    const int64_t wait = startTime - deviceTime();
    if (wait < 0) return begin(notice, true);
    TIMER::ObjCallOnce(this, static_cast<double>(wait), [this, notice] { begin(notice, false); });
  }

  // A repeating notice that came in time first shows one interval after its start.
  void begin(NoticeRef notice, bool cameLate) {
    const bool repeats = notice->interval > 0;
    if (cameLate || !repeats) insertCurNotice(notice->content);
    if (!repeats) {
      notifications_.erase(notice);
      return;
    }
    notice->timer = TIMER::ObjCallFre(this, notice->interval, [this, notice] {
      if (notice->endTime >= deviceTime()) return insertCurNotice(notice->content);
      TIMER::ObjRemoveTimer(this, notice->timer);
      notifications_.erase(notice);
    });
  }

  void insertCurNotice(std::string content) {
    curNotices_.push_back(std::move(content));
    // The window can have gone with its scene, in the middle of a text.
    if (IsAlive(bulletinWindow_)) return;
    bulletinWindow_ = WINDOW_BASE::Open<clsWindow>();
    showNotice();
  }

  void showNotice() {
    if (curNotices_.empty()) return std::exchange(bulletinWindow_, nullptr)->Close();
    bulletinWindow_->Scroll(curNotices_.front(), IfAlive(this, [this] { showNotice(); }));
    curNotices_.pop_front();
  }

  std::list<Notice> notifications_;
  std::deque<std::string> curNotices_;
  std::shared_ptr<clsWindow> bulletinWindow_;
};

struct State {
  std::shared_ptr<clsNoticeListener> noticeListener;
};

State& state() { return ModuleState<State>(); }

}  // namespace

void Init() {
  HOOK::AddHook(HOOK::HookType::UserLogin, "startBulletin", start);
  NETWORK::OnPush<msg::notice::Schedule>(test);
}

void start() {
  ReleaseAndReset(state().noticeListener);
  state().noticeListener = New<clsNoticeListener>();
}

void test(const msg::notice::Schedule& notice) {
  if (state().noticeListener) state().noticeListener->DispatchEvent(EVENT_ON_RECEIVE_NOTICE, notice);
}

}  // namespace tormelix::CYCLE_BULLETINBOARD_WINDOW

/*
 * Sends touches, keys and text into the director's input and checks which widget or listener
 * reacts, mostly through the shared log. Buttons note their name with the phase they received, so
 * a test can tell a finished tap from one that was cancelled. Lists, fields and web views are
 * checked by their own state as well, and by what reaches the headless machine.
 */
#include "engine/engine_test.h"
#include "engine/widgets/bars.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/web_view.h"

namespace tormelix::engine {
namespace {

class InputTest : public EngineTest {
 protected:
  // Logs every phase but the moves.
  Button& AddButton(Node& parent, const std::string& name, const Rect& box) {
    Button& button = AddBox<Button>(parent, box);
    button.SetTouchHandler([this, name](Widget&, const Touch& touch) {
      // Indexed by the touch phase. The empty entry holds the place of the moves, which the next
      // line leaves out.
      constexpr const char* kPhases[] = {" began", "", " ended", " cancelled"};
      if (touch.phase != TouchPhase::Moved) log_.push_back(name + kPhases[static_cast<int>(touch.phase)]);
    });
    return button;
  }

  // Shows two of its ten rows.
  ListView& AddList() {
    // The rows are 1000 high in a window of 200, so there are 800 to scroll. The content stands at
    // -800 when its top shows and at 0 when its end does.
    ListView& list = AddBox<ListView>(*scene_, {0, 0, 200, 200});
    for (int row = 0; row < 10; ++row) AddButton(list, std::to_string(row), {0, 0, 200, 100});
    list.SetScrollHandler([this](ScrollView&, ScrollEvent event) { ++scrollEvents_[event]; });
    return list;
  }

  std::map<ScrollEvent, int> scrollEvents_;
};

TEST_F(InputTest, TheTopmostWillingWidgetTakesTheTouch) {
  AddButton(*scene_, "under", {0, 0, 100, 100});
  Panel& group = AddBox<Panel>(*scene_, {0, 0, 10, 10});
  Button& over = AddButton(group, "over", {0, 0, 100, 100});
  const auto tapped = [&] {
    Tap({50, 50});
    // Only the last note counts. Taking the log also clears it for the next tap.
    return TakeLog().back();
  };
  // Dimming changes the look only; the button still takes the touch.
  over.SetDimmed(true);
  EXPECT_EQ(tapped(), "over ended");
  // Each setter takes "over" out of reach when given false and brings it back when given true, so
  // every reason is tested alone. Clipping counts as one because the group is only 10 wide and the
  // tap at 50 falls outside it.
  for (const auto& set : std::vector<std::function<void(bool)>>{
           [&](bool on) { over.SetTouchable(on); }, [&](bool on) { group.SetVisible(on); },
           [&](bool on) { group.SetEnabled(on); }, [&](bool on) { group.SetClipping(!on); },
           [&](bool on) { group.SetZOrder(on ? 0 : -1); }}) {
    set(false);
    EXPECT_EQ(tapped(), "under ended");
    set(true);
  }

  PressAndMove({50, 50}, {150, 50});
  input_.TouchEnded({150, 50});
  // Leaving the button cancels the touch, and lifting the finger afterwards reports nothing more.
  EXPECT_THAT(log_, ElementsAre("over began", "over cancelled"));
}

TEST_F(InputTest, AGateStopsEachPhaseSeparatelyAndMayRemoveItself) {
  ListView& list = AddList();
  Node& gate = AddTo(*scene_);
  const Rect hole{0, 100, 100, 100};
  gate.AddTouchListener(
      {.began =
           [&](Touch& touch) {
             // Touches that begin outside the hole go no further. Returning true keeps the later
             // phases coming to the gate.
             if (!hole.Contains(touch.position)) touch.Stop();
             return true;
           },
       .moved = [](Touch& touch) { touch.Stop(); },
       .ended = [&](Touch& touch) { hole.Contains(touch.position) ? gate.RemoveFromParent() : touch.Stop(); }});
  Tap({150, 150});
  EXPECT_THAT(log_, IsEmpty());

  // The row under the hole sees the touch begin, but the moves are stopped and the list stays put.
  // Lifting the finger outside the hole stops the end as well, so the row is cancelled.
  PressAndMove({50, 150}, {50, 400});
  input_.TouchEnded({150, 150});
  EXPECT_EQ(list.GetPercent(), 0);
  EXPECT_THAT(TakeLog(), ElementsAre("0 began", "0 cancelled"));

  // This tap ends inside the hole. The gate removes itself while handling it, and the row still
  // gets its end.
  Tap({50, 150});
  EXPECT_THAT(log_, ElementsAre("0 began", "0 ended"));
  EXPECT_EQ(scene_->GetChildren().size(), 1);
}

TEST_F(InputTest, ASwallowingListenerBlocksWhatItCoversEvenWhenItThrows) {
  Button& button = AddButton(*scene_, "button", {0, 0, 100, 100});
  Node& mask = AddTo(*scene_);
  // The mask has no size; the covers function alone decides where it lies.
  const auto listener = mask.AddTouchListener({.covers = [](Vec2 point) { return point.x < 50; },
                                               .began = [](Touch&) -> bool { throw Error("broken"); },
                                               .swallows = true});
  Tap({20, 20});
  // The listener swallows the touch although it threw before answering.
  EXPECT_THAT(log_, IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
  EXPECT_THAT(input_.NodesAt({20, 20}), ElementsAre(&mask));
  EXPECT_EQ(input_.WidgetAt({80, 20}), &button);
  mask.SetVisible(false);
  EXPECT_EQ(input_.WidgetAt({20, 20}), &button);
  listener->whileHidden = true;
  // The mask blocks even while hidden now, and being a plain node it is no widget to return.
  EXPECT_EQ(input_.WidgetAt({20, 20}), nullptr);
}

TEST_F(InputTest, OnlyADragAlongAListCancelsItsRow) {
  ListView& list = AddList();
  // Mostly sideways, 160 against 20, so the list does not claim the touch and the row keeps it.
  PressAndMove({20, 150}, {180, 170});
  input_.TouchEnded({180, 170});
  EXPECT_THAT(TakeLog(), ElementsAre("0 began", "0 ended"));

  PressAndMove({100, 110}, {100, 190});
  EXPECT_THAT(log_, ElementsAre("0 began", "0 cancelled"));
  // Moved 80 of 800.
  EXPECT_NEAR(list.GetPercent(), 10, 1e-6);
  input_.TouchEnded({100, 190});
  Frames(200);
  // The list coasts on after the finger has gone, and the row hears nothing of it.
  EXPECT_GT(list.GetPercent(), 20);
  EXPECT_EQ(log_.size(), 2);
  EXPECT_EQ(scrollEvents_[ScrollEvent::Stopped], 1);
}

TEST_F(InputTest, AListPassesItsEndOnlyWithBounceAndSpringsBack) {
  ListView& list = AddList();
  for (const bool bounce : {false, true}) {
    list.SetBounce(bounce);
    PressAndMove({100, 150}, {100, 50});
    // Pulling down at the top goes past -800 only with bounce.
    EXPECT_EQ(list.GetContentPosition().y < -800, bounce);
    input_.TouchEnded({100, 50});
    Frames(60);
    EXPECT_EQ(list.GetContentPosition(), (Vec2{0, -800}));
  }
}

TEST_F(InputTest, AListScrollsByWheelAndPercentAndKeepsItsPlaceAsItGrows) {
  ListView& list = AddList();
  input_.Wheel({100, 100}, -1);
  input_.Wheel({100, 100}, -1);
  Frames(20);
  const Rect row = list.GetChildren()[2]->GetWorldBounds();
  // The third row's top starts at 0. Two turns of the wheel in one frame add up to 180, 90 each.
  EXPECT_EQ(row.Top(), 180);
  AddBox<Panel>(list, {0, 0, 200, 300});
  // The new row makes the content longer at its end, and the rows in view must not jump.
  EXPECT_EQ(list.GetChildren()[2]->GetWorldBounds(), row);

  list.ScrollToPercent(100, 0.1);
  Frames(7);
  EXPECT_EQ(list.GetContentPosition(), Vec2{});
  EXPECT_EQ(scrollEvents_[ScrollEvent::ReachedEnd], 1);
  list.RemoveAllChildren();
  // Emptied, the content shrinks to the size of the list and no further.
  EXPECT_EQ(list.GetContent().GetBounds(), (Rect{0, 0, 200, 200}));
}

TEST_F(InputTest, ChecksToggleBeforeTheirHandlerAndSlidersKeepTheirTouch) {
  CheckBox& box = AddBox<CheckBox>(*scene_, {500, 0, 60, 60});
  box.SetTouchHandler([&](Widget&, const Touch&) { log_.push_back(box.IsSelected() ? "on" : "off"); });
  Tap({530, 30});
  // The touch begins while the box is off. At its end the box has toggled before the handler
  // looks.
  EXPECT_THAT(log_, ElementsAre("off", "on"));

  ScrollView& view = AddBox<ScrollView>(*scene_, {0, 0, 300, 100});
  view.SetDirection(ScrollDirection::Horizontal);
  view.SetContentSize({900, 0});
  double percent = 0;
  AddBox<Slider>(view, {0, 40, 200, 10}).SetChangeHandler([&](double now) { percent = now; });
  // The slider is only 10 high and ends at 50, yet takes a touch at 60. The finger stops at 50 of
  // 200, which is 25 percent, and the view around it must not scroll.
  PressAndMove({190, 60}, {50, 60});
  EXPECT_NEAR(percent, 25, 1e-6);
  EXPECT_EQ(view.GetPercent(), 0);
}

TEST_F(InputTest, AFieldEditsWholeCharactersAndGivesTheKeyboardUp) {
  TextField& field = AddBox<TextField>(*scene_, {0, 0, 300, 50});
  field.SetMaxLength(3);
  std::vector<TextFieldEvent::Kind> events;
  field.SetEventHandler([&](TextField&, TextFieldEvent event) { events.push_back(event.kind); });
  // No field has the keyboard yet, so this goes nowhere.
  input_.Type("lost");
  Tap({10, 10});
  EXPECT_TRUE(machine_.textInput.active);
  // The line break is dropped and only the letter goes in.
  input_.Type("a\n");
  input_.Compose("xing");
  // While text is being composed, the key leaves the finished text alone and raises no event.
  input_.Key({kKeyBackspace});
  EXPECT_EQ(field.GetText(), "a");
  // The width covers the "a" and the four letters still being composed, though GetText leaves
  // those out.
  EXPECT_DOUBLE_EQ(field.GetTextSize().width, 5 * 24 * 0.55);
  // With a limit of 3 and one character there, two of these fit. The backspace then removes one
  // whole character, not one byte.
  input_.Type("星际舰");
  input_.Key({kKeyBackspace});
  input_.Key({kKeyEnter});
  EXPECT_EQ(field.GetText(), "a星");
  using enum TextFieldEvent::Kind;
  EXPECT_THAT(events, ElementsAre(Attached, Inserted, Inserted, Deleted, Detached, Submitted));

  field.SetPassword(true);
  // Both characters are now as wide as a Latin letter, so the Chinese one no longer shows its own
  // width.
  EXPECT_DOUBLE_EQ(field.GetTextSize().width, 2 * 24 * 0.55);
  field.AttachKeyboard();
  // A touch outside the field gives the keyboard up, and so does removing the field further down.
  Tap({500, 500});
  EXPECT_FALSE(field.HasKeyboard());
  field.AttachKeyboard();
  field.RemoveFromParent();
  EXPECT_FALSE(machine_.textInput.active);
}

TEST_F(InputTest, KeyListenersMayThrowAndChangeEachOther) {
  const auto note = [this](std::string name) {
    return [this, name](KeyEvent key) { log_.push_back(name + (key.pressed ? " down" : " up")); };
  };
  int second = 0;
  // The ids are captured by reference, since they are known only once the listeners have been
  // added.
  const int first = input_.AddKeyListener([&](KeyEvent) {
    input_.RemoveKeyListener(first);
    input_.RemoveKeyListener(second);
    input_.AddKeyListener(note("new"));
    Fail("broken listener");
  });
  second = input_.AddKeyListener(note("removed"));
  input_.AddKeyListener(note("third"));
  input_.Key({kKeyEscape, true});
  input_.Key({kKeyEscape, false});
  // For the first key the removed listener is already skipped and the new one not yet called. The
  // error does not keep the third from its turn.
  EXPECT_THAT(TakeLog(), ElementsAre("third down", "third up", "new up"));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken listener"));
}

TEST_F(InputTest, AWebViewGoesBackNoFurtherThanItsFirstPage) {
  WebView& view = AddTo<WebView>(*scene_);
  view.Load("https://a/1");
  view.Load("https://a/2");
  EXPECT_TRUE(view.CanGoBack());
  view.GoBack();
  // The second step back finds no earlier page and changes nothing.
  view.GoBack();
  EXPECT_THAT(machine_.browser.history, ElementsAre("https://a/1"));
}

TEST_F(InputTest, AButtonThatHitsByItsPictureLetsTouchesThroughItsClearParts) {
  WriteImage("res/door.png", 4, 2);
  int reads = 0;
  director_.GetResources().SetAlphaReader([&](const std::string&) {
    // Counts the calls, to show that the answer is kept between taps.
    ++reads;
    // The left half is opaque, the right half clear.
    return std::optional<AlphaMask>(AlphaMask{.width = 4, .height = 2, .alpha = {255, 255, 0, 0, 255, 255, 0, 0}});
  });
  AddButton(*scene_, "under", {0, 0, 200, 100});
  Button& door = AddButton(*scene_, "door", {0, 0, 200, 100});
  door.SetImage("door.png");
  door.SetSize({200, 100});
  Tap({150, 50});
  EXPECT_EQ(TakeLog().back(), "door ended") << "the whole box, until it is told";

  door.SetAlphaTouchEnabled(true);
  Tap({50, 50});
  EXPECT_EQ(TakeLog().back(), "door ended");
  // At 150 of 200 the tap hits the last of the four columns, which is clear; 50 falls in the
  // second, which is opaque.
  Tap({150, 50});
  EXPECT_EQ(TakeLog().back(), "under ended");
  EXPECT_EQ(reads, 1) << "the mask is read once";
}

}  // namespace
}  // namespace tormelix::engine

// The spotlight's tap ring among the words and buttons about a small control: it crosses none at full strength, and
// the driver's check tells one that does.
#include <gmock/gmock.h>

#include "drive/guide_check.h"
#include "engine/director.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "screens/guide/mask_widget.h"
#include "support/logged_in_test.h"
#include "ui/scene.h"

namespace tormelix {
namespace {

using testing::HasSubstr;

constexpr std::string_view kPicture = "publish/ui/newbie/mask_2.png";

class TapRingTest : public LoggedInTest {
 protected:
  TapRingTest() {
    screen_ = GetDirector().Make<engine::Node>();
    screen_->SetSize({1280, 720});
    SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_WINDOW_FRONT).AddChild(screen_);
    control_ = button({600, 300, 60, 60});
  }

  ~TapRingTest() override {
    MASK_WIDGET::RemovePieces();
    if (mask_) mask_->Release();
    screen_->RemoveFromParent();
  }

  engine::NodePtr button(const engine::Rect& box) {
    auto button = GetDirector().Make<engine::Button>(kPicture);
    button->SetAnchor({0, 0});
    button->SetSize({box.width, box.height});
    button->SetPosition(box.x, box.y);
    button->SetTouchable(true);
    screen_->AddChild(button);
    return button;
  }

  void word(engine::Vec2 at) {
    auto label = GetDirector().Make<engine::Label>("背包", 20);
    label->SetAnchor({0, 0});
    label->SetPosition(at);
    screen_->AddChild(label);
  }

  void light() {
    mask_ = MASK_WIDGET::Create({.ParentSize = {1280, 720}, .Hole = control_->GetWorldBounds()});
    mask_->SetStencilWidget(control_.get());
    mask_->SetLitIn(*screen_);
    mask_->DoClipping();
    Frames(3);
  }

  engine::Node& ring() { return *MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG); }
  std::string fault() { return drive::RingFault(ring(), *screen_, control_->GetWorldBounds()); }

  engine::NodePtr screen_, control_;
  std::shared_ptr<MASK_WIDGET::clsMaskWidget> mask_;
};

TEST_F(TapRingTest, AloneTheRingSwellsWholeAndStrongAboutTheControl) {
  light();
  EXPECT_EQ(ring().GetOpacity(), 255);
  EXPECT_DOUBLE_EQ(ring().GetScale().x, 1);
  EXPECT_EQ(fault(), "");
}

// A button whose caption is drawn in its picture counts as words: hemmed in by buttons that overlap the control's edge,
// as a menu's column does, and labels beside it, the ring has no room at any size, and is drawn faint.
TEST_F(TapRingTest, HemmedInByButtonsAndWordsTheRingIsFaint) {
  button({600, 356, 60, 60});
  button({600, 244, 60, 60});
  word({548, 320});
  word({672, 320});
  light();
  EXPECT_LT(ring().GetOpacity(), 255);
  EXPECT_EQ(fault(), "");
  ring().SetOpacity(255);
  EXPECT_THAT(fault(), HasSubstr("at full strength"));
}

// A mode's name drawn in its own lettering, as a tile of the directory shows under its planet, is words: the ring keeps
// off it, smaller, and the check tells a ring at full size about the tile's middle, across the name.
TEST_F(TapRingTest, ANamePictureInTheControlIsWords) {
  control_->RemoveFromParent();
  control_ = button({600, 300, 218, 164});
  auto name = GetDirector().Make<engine::Image>("publish/ui/main_ui/name/nengyuanzhizao_1.png");
  name->SetAnchor({0.5, 0});
  name->SetSize({150, 80});
  name->SetPosition(109, -6);
  control_->AddChild(name);
  light();
  EXPECT_TRUE(ring().GetScale().x < 1 || ring().GetOpacity() < 255);
  EXPECT_EQ(fault(), "");
  ring().SetScale(1);
  ring().SetOpacity(255);
  ring().SetPosition(control_->GetWorldBounds().Center());
  EXPECT_THAT(fault(), HasSubstr("across the word at 634,294 150x80"));
}

// A neighbour that comes after the spotlight, as a window's buttons fly in, moves the ring off it.
TEST_F(TapRingTest, TheRingMakesWayForANeighbourThatComesLater) {
  light();
  button({600, 362, 60, 60});
  button({600, 238, 60, 60});
  Frames(5);
  EXPECT_TRUE(ring().GetOpacity() < 255 || ring().GetScale().x < 1);
  EXPECT_EQ(fault(), "");
}

}  // namespace
}  // namespace tormelix

#include "screens/login/bulletin_board.h"

#include "engine/director.h"
#include "engine/widgets/scroll_view.h"
#include "screens/login/tableau.h"
#include "ui/widget/multi_line_text.h"

namespace tormelix::BULLETINBOARD_WINDOW {
namespace {

struct Type {
  double size;
  engine::Color color;
};

constexpr Type kHeading{26, {255, 180, 0}};
constexpr Type kBody{24, {196, 255, 255}};

engine::NodePtr CreateTextLayout(std::string text, Type type, double width) {
  const auto label = MULTI_LINE_TEXT::CreateLabel(
      std::move(text), {.WidthMaxLength = width / type.size, .FontSize = type.size, .Color = type.color});
  const auto block = GetDirector().Make<engine::Panel>();
  block->SetSize(label->GetSize());
  block->AddChild(label);
  return block;
}

}  // namespace

clsBulletinBoard::clsBulletinBoard()
    : clsWindowBase({.jsonPath = "publish/ui_login_notice.json", .IsBucketBottom = false}) {}

void clsBulletinBoard::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("panel.btn_close");
  SetCloseBtnPath("panel.btn_ok");
  PopulateTableau(*this, "panel.poster");
  Update();
}

void clsBulletinBoard::Update() {
  SetLabelText("panel.title", bulletinData_.title);
  // Some channels never have sections, and would show a bare frame.
  SetVisible("panel.poster", bulletinData_.content.empty());
  auto& view = Child<engine::ScrollView>("panel.scrollview");
  const double width = view.GetContentSize().width;
  view.RemoveAllChildren();
  for (const OPERATION::Bulletin::Section& section : bulletinData_.content) {
    view.AddChild(CreateTextLayout(section.title, kHeading, width));
    view.AddChild(CreateTextLayout(" ", kBody, width));
    view.AddChild(CreateTextLayout(section.content, kBody, width));
    view.AddChild(CreateTextLayout(" ", kBody, width));
  }
  view.FitContent();
}

void GetBulletinData(std::function<void(const OPERATION::Bulletin&)> callback) {
  OPERATION::RequestBulletin(std::move(callback));
}

void OpenBulletinBoard() {
  clsBulletinBoard* board = WINDOW_BASE::Open<clsBulletinBoard>().get();
  GetBulletinData(IfAlive(board, [board](const OPERATION::Bulletin& data) {
    board->SetBulletinData(data);
    board->Update();
  }));
}

}  // namespace tormelix::BULLETINBOARD_WINDOW

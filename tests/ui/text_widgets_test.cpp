/*
 * Exercises the widgets that draw text: floating labels, digits made of pictures, broken lines and
 * an edit field with a cursor. Labels are put on the running scene's UI canvas, simulated time is
 * advanced, and position, opacity and release are read back. The editor tests send real touches
 * and keys to an area and compare two texts: what the field displays and what the editor holds.
 */
#include "engine/sprite.h"
#include "support/ui_test.h"
#include "ui/widget/editor_with_cursor.h"
#include "ui/widget/float_text.h"
#include "ui/widget/image_text.h"
#include "ui/widget/multi_line_text.h"

namespace tormelix {
namespace {

using engine::Vec2;

class TextWidgetsTest : public UiTest {
 protected:
  engine::Node& canvas = SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI);
};

TEST_F(TextWidgetsTest, AFloatingRowRisesTwiceAndGoesWithItsPieces) {
  const auto box = [](double width) {
    const auto node = GetDirector().Make();
    node->SetSize({width, 20});
    return FLOAT_TEXT::Create(node);
  };
  const auto mark = box(30), number = box(50);
  const auto row = FLOAT_TEXT::Create(FLOAT_TEXT::TYPE_MIX, "", "", {.TextList = {mark, number}});
  // The row is centred on zero. Its width is 30 + 50 = 80, so it starts at -40; the first piece is
  // centred at -40 + 15 = -25 and the second at -10 + 25 = 15.
  EXPECT_EQ(mark->GetPosition().x, -25);
  EXPECT_EQ(number->GetPosition().x, 15);

  row->AddTo(canvas);
  row->Float({0, 40}, 0.2, 0.5);
  Seconds(0.6);
  // Twice the offset of 40 has been covered by now; a little later the row is gone and has
  // released its pieces with it.
  EXPECT_NEAR(row->GetPosition().y, 80, 1e-6);
  Seconds(0.15);
  EXPECT_TRUE(row->IsReleased() && mark->IsReleased() && number->IsReleased());
  EXPECT_TRUE(canvas.GetChildren().empty());
}

TEST_F(TextWidgetsTest, RoundLeavesTheLabelAndExplodeDoesNot) {
  const auto stays = FLOAT_TEXT::CreateByTagName("阵列", "MainuiFont");
  const auto goes = FLOAT_TEXT::Create(FLOAT_TEXT::TYPE_TTF, "99");
  stays->AddTo(canvas);
  goes->AddTo(canvas);
  int calls = 0;
  // Round ends with the label transparent but still on the canvas and calls back once, whereas
  // Explode removes and releases its label. That leaves one child.
  stays->Round({100, 0}, 0.1, {-10, 0}, 0.1, 0.1, 0.1, [&] { ++calls; });
  goes->Explode(0.5, 1, {0, 30}, 0.1, 0.1);
  Seconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(stays->GetCProto().GetOpacity(), 0);
  EXPECT_EQ(canvas.GetChildren().size(), 1u);
  EXPECT_TRUE(goes->IsReleased());
}

TEST_F(TextWidgetsTest, ACharacterWithoutAPictureKeepsItsSlot) {
  const auto text = IMAGE_TEXT::Create("1x0", IMAGE_TEXT::kVipDigits);
  const auto& pictures = text->GetCProto().GetChildren();
  ASSERT_EQ(pictures.size(), 2u);
  // A slot is 34 wide, so slot n is centred at 34n + 17. The digits sit in slots 0 and 2, at 17
  // and 85; the x makes no node but keeps slot 1 empty.
  EXPECT_EQ(pictures[0]->GetPosition().x, 17);
  EXPECT_EQ(pictures[1]->GetPosition().x, 85);
}

TEST_F(TextWidgetsTest, BreaksLines) {
  // A Chinese character counts as one unit and an ASCII one as half, so width 2 takes abcd, or ab
  // and one Chinese character. A single letter left at the end stays on its line, as in abc at
  // width 1. A character wider than the limit still gets a line, and an incomplete UTF-8 sequence
  // passes through unchanged.
  const std::tuple<std::string, double, std::string> cases[] = {
      {"abcdef", 2, "abcd\nef"}, {"一二三", 2, "一二\n三"}, {"ab一二", 2, "ab一\n二"}, {"abc", 1, "abc"},
      {"abcd", 1, "ab\ncd"},     {"a\n\nb", 9, "a\n\nb"},   {"a\n", 9, "a\n"},         {"", 9, ""},
      {"一二", 0.5, "一\n二"},   {"ab cd", 1, "ab\n cd"},   {"ab\xE4", 9, "ab\xE4"}};
  for (const auto& [text, width, broken] : cases) {
    EXPECT_EQ(MULTI_LINE_TEXT::Create(text, {.WidthMaxLength = width})->CreateTextCObj()->GetText(), broken);
  }
  const double narrow = host.platform.fonts.Advance({.size = 26}, U'a');
  // CreateEx takes a drawn width instead: 2.5 advances hold two letters but not a third.
  EXPECT_EQ(MULTI_LINE_TEXT::CreateEx("aaaa一", {.WidthMaxLength = narrow * 2.5})->CreateTextCObj()->GetText(),
            "aa\naa\n一");
}

// An area of 280 and type of 29 show 18 bytes.
class EditorTest : public TextWidgetsTest {
 protected:
  // Has to run first in a test, since editor is null until then.
  void Make(bool password) {
    area.SetSize({280, 56});
    field->SetFontSize(29);
    field->SetAnchor({0, 0});
    field->SetPassword(password);
    area.AddChild(field);
    editor = New<EDITOR_WITH_CURSOR::clsEditorWithCursor>(area, *field, true);
    editor->AddEventListenerTextField();
  }

  engine::Input& input = GetDirector().GetInput();
  engine::Widget& area = AddWidget<engine::Widget>({100, 100});
  std::shared_ptr<engine::TextField> field = GetDirector().Make<engine::TextField>();
  std::shared_ptr<EDITOR_WITH_CURSOR::clsEditorWithCursor> editor;
  const std::string longText = "0123456789abcdefghijklmnop";
};

TEST_F(EditorTest, ScrollsWhileEditingAndCutsAfterwards) {
  Make(false);
  Tap(area);
  input.Type(longText);
  ASSERT_EQ(field->GetChildren().size(), 1u);
  // The text is too long for the area, so it scrolls until the cursor stands 13 short of the right
  // edge.
  EXPECT_NEAR(area.ToLocal(field->GetChildren()[0]->GetWorldBounds().Center()).x, 280 - 13, 1e-6);

  input.Key({engine::kKeyEnter});
  EXPECT_EQ(field->GetText(), "0123456789abcdefgh...");
  EXPECT_EQ(field->GetPosition(), Vec2{});
  EXPECT_TRUE(field->GetChildren().empty());
  Tap(area);
  EXPECT_EQ(field->GetText(), longText);

  // Setting a text ends the editing. The cut falls between characters: a is 1 byte and five
  // Chinese characters are 15, making 16, while a sixth would make 19 and pass the limit of 18.
  editor->SetText("a一二三四五六七");
  EXPECT_FALSE(field->HasKeyboard());
  EXPECT_EQ(field->GetText(), "a一二三四五...");
  EXPECT_EQ(editor->GetText(), "a一二三四五六七");
}

TEST_F(EditorTest, NeverShowsAPassword) {
  Make(true);
  editor->SetText(longText);
  // A long password is shown as 18 literal asterisks and the dots, one that fits through the
  // field's own password mode. Tapping must bring that mode back before the real text returns to
  // the field.
  EXPECT_EQ(field->GetText(), std::string(18, '*') + "...");
  EXPECT_EQ(editor->GetText(), longText);
  editor->SetText("short");
  EXPECT_TRUE(field->IsPassword());
  editor->SetText(longText);
  Tap(area);
  EXPECT_TRUE(field->IsPassword());
}

TEST_F(EditorTest, OnlyAPressOfTwoSecondsClears) {
  Make(false);
  editor->SetText("name");
  for (const auto& [seconds, left] : {std::pair{1.9, "name"}, {2.1, ""}}) {
    input.TouchBegan(area.GetWorldBounds().Center());
    Seconds(seconds);
    input.TouchEnded(area.GetWorldBounds().Center());
    Seconds(1);
    EXPECT_EQ(editor->GetText(), left);
    EXPECT_TRUE(field->HasKeyboard());
  }
  // The editor's life is tied to its area: taking the area off the stage releases it.
  area.RemoveFromParent();
  EXPECT_TRUE(editor->IsReleased());
}

}  // namespace
}  // namespace tormelix

/*
 * Loads small JSON layouts through the director and checks the resulting tree: boxes, names, text,
 * styles and error messages. The fixture first writes a theme and one picture, then Load wraps the
 * nodes under test in a root panel. Expected boxes have y pointing up, so a box's y is its bottom
 * edge.
 */
#include "engine/engine_test.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"

namespace tormelix::engine {
namespace {

class LayoutTest : public EngineTest {
 protected:
  LayoutTest() {
    WriteImage("res/frame.png", 40, 30);
    // "notice" builds on "window", which builds on "panel", just as the "title" style builds on
    // "big", so lookups run through several levels. "loop" and "endless" refer to themselves and
    // serve the error test alone.
    package_.Write("res/theme.json", R"({
      "colors": {"gold": "#ffb81c"},
      "slices": {"frame.png": 8},
      "styles": {"label": {"fontSize": 20}, "big": {"fontSize": 40}, "title": {"style": "big", "color": "gold"},
                 "loop": {"style": "loop"}},
      "templates": {
        "window": {"panel": "", "params": {"title": "", "close": true}, "size": [400, 300], "src": "frame.png", "children": [
          {"label": "title", "style": "title", "text": "$title"},
          {"button": "btn_close", "if": "$close"}]},
        "notice": {"window": "", "params": {"topic": "", "body": []}, "title": "关于$topic", "close": false, "children": [
          {"column": "body", "children": "$body"}]},
        "endless": {"endless": ""}}})");
  }

  // Loads a screen-sized root around the given nodes, which start on line 2.
  NodePtr Load(const std::string& nodes) {
    // Each call overwrites the same file, so a test that loads in a loop relies on the director
    // reading the new text.
    package_.Write("res/publish/ui_test.json", "{\"panel\": \"\", \"children\": [\n" + nodes + "]}");
    return director_.LoadLayout("publish/ui_test.json");
  }
};

TEST_F(LayoutTest, PlacesBoxesAgainstTheirParentWhateverTheirAnchor) {
  // Without "at" a box is centred: 100%-80 of 1280 is 1200, leaving 40 on either side. Offsets
  // count inwards from the named edge, so the top-right picture starts at 1280 - 10 - 40 = 1230.
  // The button's centre is at 640 - 100 = 540, so its box starts at 510. The label fits two
  // 20-wide characters in 40, so three take two lines of 25.
  const std::pair<std::string, Rect> kCases[] = {
      {R"({"panel": "a"})", {0, 0, 1280, 720}},
      {R"({"panel": "a", "size": ["100%-80", "50%"]})", {40, 180, 1200, 360}},
      {R"({"image": "a", "src": "frame.png", "at": "top-right 10 20"})", {1230, 670, 40, 30}},
      {R"({"image": "a", "src": "frame.png", "scale": [-2, 2], "at": "bottom-left 25% 5"})", {320, 5, 80, 60}},
      {R"({"button": "a", "size": 60, "anchor": "top-left", "at": "top -100 0"})", {510, 660, 60, 60}},
      {R"({"label": "a", "text": "一二三", "size": [40, "auto"], "at": "left"})", {0, 335, 40, 50}}};
  for (const auto& [node, box] : kCases) EXPECT_EQ(Load(node)->Get("a").GetWorldBounds(), box) << node;
}

TEST_F(LayoutTest, FollowsTheShapeOfTheScreenAndTextGrowsAwayFromItsEdge) {
  director_.SetDesignResolution({1280, 540}, ResolutionPolicy::FixedHeight);
  const NodePtr root = Load(R"({"label": "a", "text": "一", "at": "right 10 0"})");
  root->Get<Label>("a").SetText("一二三");
  // The visible width is 960 here, so the right edge stays at 950 while the label grows from 20 to
  // 60 wide.
  EXPECT_EQ(root->Get("a").GetWorldBounds(), (Rect{890, 257.5, 60, 25}));
}

TEST_F(LayoutTest, LinesUpRowsGridsAndLists) {
  const NodePtr root = Load(R"(
    {"row": "row", "at": "bottom-left", "gap": 10, "padding": 5, "children": [
      {"label": "name", "text": "一"}, {"image": "icon", "size": 45}]},
    {"row": "grid", "at": "bottom-left", "perLine": 2, "gap": 2, "children": [{"panel": "c$i", "repeat": 3, "size": 10}]},
    {"list": "list", "at": "bottom-left", "size": [100, 50], "perLine": 2, "children": [
      {"panel": "c$i", "repeat": 5, "size": ["50%", 40]}]})");
  // The width is 5 + 20 + 10 + 45 + 5, and the height is the icon's 45 plus both paddings.
  EXPECT_EQ(root->Get("row").GetSize(), (Size{85, 55}));
  EXPECT_EQ(root->Get("row.name").GetWorldBounds(), (Rect{5, 15, 20, 25}));
  root->Get<Label>("row.name").SetText("一二");
  EXPECT_EQ(root->Get("row.icon").GetWorldBounds().x, 55);
  EXPECT_EQ(root->Get("grid.c2").GetWorldBounds(), (Rect{12, 12, 10, 10}));
  EXPECT_EQ(root->Get("grid.c3").GetWorldBounds(), (Rect{0, 0, 10, 10}));
  EXPECT_EQ(root->Get<ListView>("list").GetContentSize(), (Size{100, 120}));
  // Lines of a list fill downwards from the top of its 50-high view: the first spans 10 to 50, the
  // second -30 to 10.
  EXPECT_EQ(root->Get("list.c4").GetWorldBounds(), (Rect{50, -30, 50, 40}));
  EXPECT_EQ(root->Get("list.c4").Describe(), "ui_test:list.c4");
}

TEST_F(LayoutTest, RepeatsInEveryForm) {
  const NodePtr root = Load(R"(
    {"panel": "g_${r}_$c", "repeat": {"r": "1..0", "c": ["x", "y"]}, "size": 10, "at": "bottom-left", "step": [20, 0]},
    {"button": "btn_$id", "repeat": [{"id": "mail", "n": 2}], "text": "$i: $$n $other", "children": [
      {"image": "$id$i", "repeat": "$n"}]})");
  std::vector<std::string> names;
  for (const NodePtr& child : root->GetChildren()) names.push_back(child->GetName());
  // The first variable is the outer loop, and a range may count down. "g_0_y" is the fourth copy,
  // so it lies three steps of 20 along.
  EXPECT_THAT(names, ElementsAre("g_1_x", "g_1_y", "g_0_x", "g_0_y", "btn_mail"));
  EXPECT_EQ(root->Get("g_0_y").GetPosition(), (Vec2{60, 0}));
  // A "$" not followed by a name stays as it is, so "$$n" gives "$2", and an unknown name is left
  // untouched.
  EXPECT_EQ(root->Get<Button>("btn_mail").GetText(), "1: $2 $other");
  EXPECT_NE(root->Find("btn_mail.mail2"), nullptr);
}

TEST_F(LayoutTest, BuildsOnTemplatesAndStyles) {
  const NodePtr root = Load(R"({"notice": "panel", "topic": "邮件", "size": [500, 200],
    "body": [{"label": "line", "style": "title", "fontSize": 18, "color": null}], "children": [{"image": "extra"}]})");
  const Panel& panel = root->Get<Panel>("panel");
  EXPECT_EQ(panel.GetSize(), (Size{500, 200}));
  EXPECT_EQ(panel.GetSlice(), Insets::All(8));
  // The caller's children come after those of the template.
  EXPECT_EQ(panel.GetChildren().back()->GetName(), "extra");
  const Label& title = root->Get<Label>("panel.title");
  EXPECT_EQ(title.GetText(), "关于邮件");
  EXPECT_EQ(title.GetFontSize(), 40);
  EXPECT_EQ(title.GetColor(), (Color{255, 184, 28}));
  EXPECT_EQ(root->Get<Label>("panel.body.line").GetFontSize(), 18);
  // A null takes away what the style had set, so the gold falls back to the default white.
  EXPECT_EQ(root->Get("panel.body.line").GetColor(), kWhite);
  EXPECT_THAT([&] { root->Get("panel.btn_close"); },
              ThrowsMessage<Error>(testing::AllOf(HasSubstr("ui_test"), HasSubstr("panel.btn_close"))));
}

TEST_F(LayoutTest, MistakesNameTheirFileAndLine) {
  for (const char* node :
       {R"({"panel": "a",})", R"(7)", R"({})", R"({"pannel": "a"})", R"({"panel": "a", "text": "x"})",
        R"({"panel": "a", "size": [1, 2, 3]})", R"({"panel": "a", "size": "wide"})", R"({"panel": "a", "at": "top 1"})",
        R"({"panel": "a", "fill": "#12345z"})", R"({"panel": "a", "style": "nope"})", R"({"panel": "a", "z": 1e12})",
        R"({"panel": "a", "children": {}})", R"({"panel": "a", "repeat": "1..99999999"})",
        R"({"panel": "a", "repeat": "many"})", R"({"label": "a", "align": "middle"})", R"({"digits": "a"})"}) {
    EXPECT_THAT([&] { Load(node); }, ThrowsMessage<Error>(HasSubstr("ui_test.json:2:"))) << node;
  }
  // These go round in circles inside the theme, so the error must name that file and not the
  // layout that used it.
  for (const char* node : {R"({"endless": "a"})", R"({"panel": "a", "style": "loop"})"}) {
    EXPECT_THAT([&] { Load(node); }, ThrowsMessage<Error>(HasSubstr("theme.json:"))) << node;
  }
  EXPECT_THAT([&] { director_.LoadLayout("ui_gone.json"); }, ThrowsMessage<Error>(HasSubstr("ui_gone.json")));
}

}  // namespace
}  // namespace tormelix::engine

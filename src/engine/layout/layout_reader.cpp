/*
 * Turns a layout file into a tree of widgets in one recursive walk. Load reads the theme, expands
 * the file against it and hands the root to Builder, which makes a widget, reads its looks, pose
 * and size, then builds its children into the room it leaves them. Sizes flow down from the
 * parent, and a panel that arranges its children may then take its size back from them. Placing
 * needs the finished size, so the caller does it afterwards. The check for unknown properties
 * relies on the getters having run first.
 */
#include "engine/layout/layout_reader.h"

#include "base/json.h"
#include "engine/director.h"
#include "engine/layout/kinds.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"

namespace tormelix::engine {
namespace {

constexpr std::string_view kThemePath = "res/theme.json";

// A finished widget that waits for its parent's size to be known.
struct Built {
  std::shared_ptr<Widget> widget;
  // Empty when the element has no "at"; the fallback given to placeInParent then counts.
  std::optional<Placement> placement;
  Vec2 shift;
};

template <class T>
T* as(Widget& widget) {
  return dynamic_cast<T*>(&widget);
}

void readLooks(Widget& widget, Properties& properties) {
  const std::string image = properties.GetText("src").value_or("");
  // An empty name stands for no image, and the slice is looked up by the same name.
  widget.SetImage(image);
  widget.SetSlice(properties.GetSlice("slice", image));
  widget.SetDimmedImage(properties.GetText("dimmedSrc").value_or(""));
  widget.SetImageTint(properties.GetColor("tint").value_or(kWhite));
  widget.SetFill(properties.GetColor("fill").value_or(kClear));
  // A button's colour is that of its title.
  const Color color = as<Button>(widget) ? kWhite : properties.GetColor("color").value_or(kWhite);
  widget.SetColor(color);
  // Node::SetColor drops the alpha, so it is handed on here: "#ff000080" gives opacity 128 unless
  // "opacity" says otherwise.
  widget.SetOpacity(properties.GetInteger("opacity").value_or(color.a));
  widget.SetBlend(properties.GetFlag("additive").value_or(false) ? Blend::Add : Blend::Normal);
  widget.SetVisible(!properties.GetFlag("hidden").value_or(false));
  widget.SetDimmed(properties.GetFlag("dimmed").value_or(false));
  // Without "clip" the widget keeps what its kind has set, where the flags above fall back to
  // false.
  widget.SetClipping(properties.GetFlag("clip").value_or(widget.IsClipping()));
}

void readPose(Widget& widget, Properties& properties) {
  const Vec2 scale = properties.GetPair("scale").value_or(Vec2{1, 1});
  widget.SetScale(scale.x, scale.y);
  widget.SetRotation(properties.GetNumber("rotation").value_or(0));
  widget.SetSkew(properties.GetPair("skew").value_or(Vec2{}));
  widget.SetZOrder(properties.GetInteger("z").value_or(0));
  // A text with "at" but no "anchor" is anchored at that same place, so "top-left" gives (0, 1)
  // and the corner stays put when the text changes its size.
  const std::optional<Placement> placement = properties.GetPlacement("at");
  const bool isText = as<Label>(widget) || as<BitmapLabel>(widget);
  widget.SetAnchor(
      properties.GetAnchor("anchor").value_or(isText && placement ? placement->place : widget.GetAnchor()));
}

// Sets the size as far as it can be known without the children.
void applySize(Widget& widget, const LooseSize& size, Size parent) {
  // Without an image such a widget has no size of its own, so the parent's fills in: ["auto", 40]
  // in a parent of 300 by 200 gives 300 by 40.
  const bool fillsParent = (as<Panel>(widget) || as<ScrollView>(widget)) && widget.GetImageSize() == Size{};
  if (as<Label>(widget)) {
    widget.SetSize(size.Or({}));
  } else if (fillsParent) {
    widget.SetSize(size.Or(parent));
  } else if (size.width || size.height) {
    widget.SetSize(size.Or(widget.GetSize()));
  }
}

// Brings the point `place` of the widget's upright box onto the same point of the parent's box,
// then moves it inward. "top-right 20 10" in a parent of 400 by 300 puts the widget's top right
// corner at (380, 290).
void placeInParent(const Built& built, Size parent, const Placement& fallback) {
  Widget& widget = *built.widget;
  const auto& [place, x, y] = built.placement.value_or(fallback);
  // Amounts count away from the right and top edges, hence the sign; from any other place they
  // count rightwards and upwards.
  const Vec2 inward{x.Of(parent.width) * (place.x == 1 ? -1 : 1), y.Of(parent.height) * (place.y == 1 ? -1 : 1)};
  const Rect box = widget.GetBounds();
  // The bounds include the present position, so subtracting this point cancels it, and anchor,
  // scale and rotation are allowed for.
  const Vec2 ownPlace = Vec2{box.x, box.y} + Size{box.width, box.height}.At(place);
  widget.SetPosition(widget.GetPosition() + parent.At(place) + inward + built.shift - ownPlace);
}

class Builder {
 public:
  Builder(Director& director, const Document& theme) : director_(director), theme_(theme) {}

  Built Build(const Element& element, Size parent) const {
    Properties properties(element, theme_);
    const std::shared_ptr<Widget> widget = MakeWidget(director_, element, properties);
    widget->SetName(element.name);
    widget->SetTag(properties.GetInteger("tag").value_or(widget->GetTag()));
    widget->SetTouchable(properties.GetFlag("touch").value_or(widget->IsTouchable()));
    readLooks(*widget, properties);
    readPose(*widget, properties);
    const LooseSize size = properties.GetSize("size", parent);
    applySize(*widget, size, parent);

    // The children go into the view's content, which gets its size first because their percentages
    // are taken of it.
    if (auto* view = as<ScrollView>(*widget)) {
      const LooseSize content = properties.GetSize("content", view->GetSize());
      view->SetContentSize(content.Or({}));
      addChildren(element, view->GetContent());
      if (view->GetContent().GetFlow() != Flow::Absolute && !content.width && !content.height) view->FitContent();
    } else {
      addChildren(element, *widget);
      // Sides that were not given now shrink or grow to the children. Percentages among the
      // children were taken of the earlier size.
      auto* panel = as<Panel>(*widget);
      if (panel && panel->GetFlow() != Flow::Absolute)
        panel->SetSize(size.Or(panel->MeasureChildren(panel->GetFlow())));
    }

    const Vec2 shift = properties.GetPair("step").value_or(Vec2{}) * element.copyIndex;
    // Comes after the last new key. "at" is read again below, but readPose has already marked it.
    properties.CheckAllRead();
    return {widget, properties.GetPlacement("at"), shift};
  }

 private:
  void addChildren(const Element& element, Widget& parent) const {
    const auto* panel = as<Panel>(parent);
    const Size room = panel ? panel->GetArrangement().padding.Shrink(parent.GetSize()) : parent.GetSize();
    for (const Element& child : element.children) {
      const Built built = Build(child, room);
      placeInParent(built, room, {});
      parent.AddChild(built.widget);
    }
  }

  Director& director_;
  const Document& theme_;
};

std::string layoutNameOf(std::string_view path) {
  // Without a slash, rfind gives npos, and adding one wraps to 0, so the whole path is the file
  // name.
  const std::string_view file = path.substr(path.rfind('/') + 1);
  return std::string(file.substr(0, file.rfind('.')));
}

}  // namespace

NodePtr LayoutReader::Load(std::string_view path) {
  // A missing theme file gives an empty document, which is kept, so later loads do not look for it
  // again.
  if (!theme_) theme_ = director_.GetResources().Exists(kThemePath) ? read(kThemePath) : Document{};
  const Size screen = director_.GetVisibleSize();
  const Built root = Builder(director_, *theme_).Build(ExpandLayout(read(path), *theme_), screen);
  placeInParent(root, screen, {.place = {0, 0}});
  root.widget->SetLayoutName(layoutNameOf(path));
  return root.widget;
}

Document LayoutReader::read(std::string_view path) const {
  return {std::string(path), JSON::Decode(director_.GetResources().Read(path), path)};
}

}  // namespace tormelix::engine

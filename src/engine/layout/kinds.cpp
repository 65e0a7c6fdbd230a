/*
 * Turns an expanded element into a widget. MakeWidget looks up the element's kind in a table and
 * calls its maker, which creates the widget through the director and sets it up from the
 * properties that kind reads, with a default for what is left out. The read helpers hold what
 * several kinds share, so a field takes a label's properties, a check box a button's and a slider
 * a bar's.
 */
#include "engine/layout/kinds.h"

#include <fmt/format.h>

#include "engine/director.h"
#include "engine/widgets/bars.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"

namespace tormelix::engine {
namespace {

using WidgetPtr = std::shared_ptr<Widget>;

// Inclusive, as is the lower bound of 1 in readTypeface.
constexpr double kLargestFontSize = 512;

// The caller picks the flow and the default for "align"; a written "align" overrides that default.
Arrangement readArrangement(Properties& properties, Flow flow, Align align = Align::Start) {
  return {.flow = flow,
          .gap = properties.GetNumber("gap").value_or(0),
          .align = properties.GetAlign("align").value_or(align),
          .justify = properties.GetAlign("justify").value_or(Align::Start),
          .perLine = properties.GetInteger("perLine").value_or(0),
          .padding = properties.GetInsets("padding").value_or(Insets{})};
}

// Only the font size falls back to the given style. Boldness and the outline go back to plain when
// not written, whatever the style held.
TextStyle readTypeface(Properties& properties, TextStyle style) {
  style.font.size = properties.GetNumber("fontSize").value_or(style.font.size);
  if (style.font.size < 1 || style.font.size > kLargestFontSize) properties.Reject("fontSize", "out of range");
  style.font.bold = properties.GetFlag("bold").value_or(false);
  style.outlineWidth = properties.GetNumber("outline").value_or(0);
  style.outlineColor = properties.GetColor("outlineColor").value_or(kBlack);
  return style;
}

// Starts from the label's present style, so that vertical alignment, wrapping and shrinking keep
// the widget's own defaults when not written. The horizontal default comes from the caller
// instead.
void readLabel(Label& label, Properties& properties, Align align) {
  TextStyle style = readTypeface(properties, label.GetStyle());
  style.align = properties.GetAlign("align").value_or(align);
  style.verticalAlign = properties.GetAlign("valign").value_or(style.verticalAlign);
  style.wrap = properties.GetFlag("wrap").value_or(style.wrap);
  style.shrink = properties.GetFlag("shrink").value_or(style.shrink);
  label.SetStyle(style);
  label.SetText(properties.GetText("text").value_or(""));
}

void readButton(Button& button, Properties& properties) {
  button.SetPressedImage(properties.GetText("pressedSrc").value_or(""));
  // Begins with a default style rather than the button's own, and reads no alignment or wrapping.
  button.SetTextStyle(readTypeface(properties, {}));
  button.SetTextColor(properties.GetColor("color").value_or(kWhite));
  button.SetText(properties.GetText("text").value_or(""));
}

void readBar(ProgressBar& bar, Properties& properties) {
  const std::string image = properties.GetText("barSrc").value_or("");
  bar.SetBarImage(image);
  // The slice is read together with the name of the image it belongs to.
  bar.SetBarSlice(properties.GetSlice("barSlice", image));
  bar.SetBarTint(properties.GetColor("barTint").value_or(kWhite));
  bar.SetPercent(properties.GetNumber("percent").value_or(0));
}

WidgetPtr makePanel(Director& director, Properties&) { return director.Make<Panel>(); }

// Flow and default alignment are template parameters, so that each line kind is a plain function
// that fits the table below.
template <Flow kFlow, Align kAlign>
WidgetPtr makeLine(Director& director, Properties& properties) {
  const auto panel = director.Make<Panel>();
  panel->SetArrangement(readArrangement(properties, kFlow, kAlign));
  return panel;
}

WidgetPtr makeImage(Director& director, Properties&) { return director.Make<Image>(); }

WidgetPtr makeLabel(Director& director, Properties& properties) {
  const auto label = director.Make<Label>();
  // Text leans toward the side the label is placed at: x of 0 gives Start, 1 gives End, and
  // anything between, such as 0.5 or 0.9, gives Center. A written "align" still wins.
  const double place = properties.GetPlacement("at").value_or(Placement{}).place.x;
  readLabel(*label, properties, place == 0 ? Align::Start : place == 1 ? Align::End : Align::Center);
  return label;
}

WidgetPtr makeDigits(Director& director, Properties& properties) {
  const std::string font = properties.GetText("font").value_or("");
  // Checked before the label is made, so the complaint names the property at fault.
  if (!director.GetResources().Exists(font)) properties.Reject("font", fmt::format("no bitmap font \"{}\"", font));
  return director.Make<BitmapLabel>(properties.GetText("text").value_or(""), font);
}

WidgetPtr makeField(Director& director, Properties& properties) {
  const auto field = director.Make<TextField>();
  // Unlike a label, a field defaults to Start wherever it is placed.
  readLabel(*field, properties, Align::Start);
  field->SetPlaceholder(properties.GetText("placeholder").value_or(""));
  field->SetPassword(properties.GetFlag("password").value_or(false));
  field->SetMaxLength(properties.GetInteger("maxLength").value_or(0));
  return field;
}

WidgetPtr makeButton(Director& director, Properties& properties) {
  const auto button = director.Make<Button>();
  readButton(*button, properties);
  return button;
}

WidgetPtr makeCheck(Director& director, Properties& properties) {
  const auto box = director.Make<CheckBox>();
  // Takes the button's properties first, then adds those for the selected state and the mark.
  readButton(*box, properties);
  box->SetSelected(properties.GetFlag("selected").value_or(false));
  box->SetSelectedImage(properties.GetText("selectedSrc").value_or(""));
  box->SetSelectedTextColor(properties.GetColor("selectedColor").value_or(kClear));
  box->SetMarkImage(properties.GetText("mark").value_or(""));
  return box;
}

WidgetPtr makeBar(Director& director, Properties& properties) {
  const auto bar = director.Make<ProgressBar>();
  readBar(*bar, properties);
  return bar;
}

WidgetPtr makeSlider(Director& director, Properties& properties) {
  const auto slider = director.Make<Slider>();
  readBar(*slider, properties);
  slider->SetKnobImage(properties.GetText("knob").value_or(""));
  return slider;
}

// Serves both "scroll" and "list"; the direction is given at construction, and is vertical unless
// written.
template <class View>
WidgetPtr makeScroll(Director& director, Properties& properties) {
  using enum ScrollDirection;
  const ScrollDirection direction =
      properties
          .GetChoice<ScrollDirection>("direction", {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}})
          .value_or(Vertical);
  const auto view = director.Make<View>(direction);
  view->SetBounce(properties.GetFlag("bounce").value_or(false));
  // A list always arranges its content. A plain scroll does so only with "flow"; without it, gap,
  // padding and the other arrangement properties are not read here.
  if (std::is_same_v<View, ListView> || properties.GetFlag("flow").value_or(false)) {
    // The lines of a grid run across the direction, so that it grows along it.
    const bool isGrid = properties.GetInteger("perLine").value_or(0) > 0;
    // A vertical view flows vertically, but with "perLine" of 3 it flows horizontally, in rows of
    // three that stack along the scrolling. A horizontal view is the reverse, and "both" is
    // treated as vertical.
    const Flow flow = (direction == Horizontal) != isGrid ? Flow::Horizontal : Flow::Vertical;
    view->GetContent().SetArrangement(readArrangement(properties, flow));
  }
  return view;
}

struct Kind {
  std::string_view name;
  WidgetPtr (*make)(Director&, Properties&);
};

// A new kind needs a maker and an entry here. Templates are looked up before this table is
// reached, so a template named like a kind hides it, and cannot use that kind in its own body.
constexpr Kind kKinds[] = {
    {"panel", makePanel},
    {"row", makeLine<Flow::Horizontal, Align::Center>},
    {"column", makeLine<Flow::Vertical, Align::Start>},
    {"image", makeImage},
    {"label", makeLabel},
    {"digits", makeDigits},
    {"field", makeField},
    {"button", makeButton},
    {"check", makeCheck},
    {"bar", makeBar},
    {"slider", makeSlider},
    {"scroll", makeScroll<ScrollView>},
    {"list", makeScroll<ListView>},
};

}  // namespace

WidgetPtr MakeWidget(Director& director, const Element& element, Properties& properties) {
  for (const Kind& kind : kKinds) {
    if (kind.name == element.kind) return kind.make(director, properties);
  }
  // Fail never returns, so no return value is needed after the loop.
  element.place.Fail(fmt::format("the first key, \"{}\", is neither a kind nor a template", element.kind));
}

}  // namespace tormelix::engine

// The kinds of node that a layout can hold.
#pragma once

#include <memory>

#include "engine/layout/properties.h"
#include "engine/widgets/widget.h"

namespace tormelix::engine {

// Makes the widget of an element's kind, and gives it the properties that are that kind's own.
std::shared_ptr<Widget> MakeWidget(Director& director, const Element& element, Properties& properties);

}  // namespace tormelix::engine

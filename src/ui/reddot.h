// The badges that say "there is something for you here". They form a tree: the game switches the leaves, and a parent
// shows its badge while any leaf below it is on. Layouts that the table names are wired when they load.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tormelix {
struct RedDotStyle;
}
namespace tormelix::engine {
class Node;
}
namespace tormelix::UI_BASE {
class clsUIBase;
}

namespace tormelix::REDDOT {

using UpdateFunc = std::function<void(std::string_view key, bool isActive)>;
using DrawFunc = std::function<void(UI_BASE::clsUIBase& uiObj, std::string_view key, bool isActive)>;

// Throws for anything but a leaf that has a parent.
void SetActive(std::string_view leafKey, bool isActive);
bool IsActived(std::string_view key);

// A key has one function; an empty one removes it.
void RegisterUpdateFunc(std::string_view key, UpdateFunc func);

const RedDotStyle& GetRedRCPathPosByKey(std::string_view key);
// Shows or hides the node's badge. A node has one, of the style that was drawn on it first.
void UpdateNodeStatus(engine::Node& node, bool isActive, const RedDotStyle& style);
void UpdateNodeStatusByKey(engine::Node& node, std::string_view key, bool isActive);
// Draws the badge on the key's NodePath in that layout.
void UpdateUIObjStatusByKey(UI_BASE::clsUIBase& uiObj, std::string_view key, bool isActive);

// Draws the key now and after every change, until the object's node is cleaned up or another object takes the key.
void InitUIObj(UI_BASE::clsUIBase& uiObj, std::string_view key, DrawFunc func = UpdateUIObjStatusByKey);
// The same for every key that the table lists for the layout, such as "ui_main".
void InitUIObjKeys(UI_BASE::clsUIBase& uiObj, std::string_view layoutName);

}  // namespace tormelix::REDDOT

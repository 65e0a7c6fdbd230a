// Where the engine's nodes were made, once a developer asks for it: the console's record of creation sites, which
// the leak hunting of the diagnostic commands reads. Nodes made before it was installed, or copied rather than made,
// carry none.
#pragma once

#include <string>
#include <vector>

namespace tormelix::engine {
class Node;
}

namespace tormelix::DEBUGUI {

struct CreationSite {
  std::string path;  // The calling code's source file, under src/.
  int line = 0;
  // One line for each further calling frame, "\t\t", a blank a level above the first, and the file and line.
  std::vector<std::string> callPath;
};

// A live node that carries its creation site.
struct MarkedNode {
  const engine::Node* node = nullptr;
  std::string type;  // The engine type name, such as "Sprite".
  CreationSite site;
};

// Records the creation site of every node that the engine makes from now on. Installing it again wraps it again.
void HookCreateFunc();
// Logs every live marked node: "DumpCProto", its type, path and line, then its call path.
void DumpCProto();
void DumpCProto(const MarkedNode& node);
std::vector<MarkedNode> GetMarkedNodes();
// The engine type name of a node, without its namespaces.
std::string EngineTypeName(const engine::Node& node);

}  // namespace tormelix::DEBUGUI

#include "screens/debug/creation_sites.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <typeinfo>

#include "base/call_places.h"
#include "base/error.h"
#include "base/text.h"
#include "core/log.h"
#include "core/runtime.h"
#include "engine/director.h"

namespace tormelix::DEBUGUI {
namespace {

constexpr int kCallPathLevels = 8;

struct Marked {
  std::weak_ptr<const engine::Node> node;
  CreationSite site;
};

struct State {
  // By address: an entry whose node has died, or whose address a newer node took, no longer counts.
  std::map<const engine::Node*, Marked> marked;
};
State& state() { return ModuleState<State>(); }

// The engine's make, the recorder and the standard library lie between a make and the code that asked for it.
bool isInsideMake(const CallPlace& place) {
  for (const std::string_view inside : {"tormelix::engine::Director::Make", "tormelix::DEBUGUI::", "std::"}) {
    if (place.function.starts_with(inside)) return true;
  }
  return place.file.starts_with("/usr/") || (place.file.empty() && place.function.empty());
}

// A source file under src/, or, in a build without debugging information, the function.
std::string whereIs(const CallPlace& place) {
  return place.file.empty() ? place.function : std::string(GGetSrcRelaPath(place.file));
}

CreationSite siteHere() {
  std::vector<CallPlace> places = GetCallPlaces(kCallPathLevels + 24);
  std::erase_if(places, isInsideMake);
  CreationSite site;
  if (places.empty()) return site;
  site.path = whereIs(places.front());
  site.line = places.front().line;
  for (size_t level = 1; level < places.size() && level <= kCallPathLevels; ++level) {
    site.callPath.push_back(
        fmt::format("\t\t{}{}:{}", std::string(level, ' '), whereIs(places[level]), places[level].line));
  }
  return site;
}

}  // namespace

std::string EngineTypeName(const engine::Node& node) {
  const std::string name = Demangle(typeid(node).name());
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

void HookCreateFunc() {
  engine::Director& director = GetDirector();
  auto previous = director.GetMakeHook();
  director.SetMakeHook([previous](engine::Node& node) {
    if (previous) previous(node);
    state().marked.insert_or_assign(&node, Marked{node.weak_from_this(), siteHere()});
  });
}

std::vector<MarkedNode> GetMarkedNodes() {
  std::vector<MarkedNode> nodes;
  std::erase_if(state().marked, [&](const auto& entry) {
    const std::shared_ptr<const engine::Node> node = entry.second.node.lock();
    if (node.get() != entry.first) return true;
    nodes.push_back({node.get(), EngineTypeName(*node), entry.second.site});
    return false;
  });
  return nodes;
}

void DumpCProto(const MarkedNode& node) {
  GPrint(fmt::format("DumpCProto\t{}\t{}\t{}", node.type, node.site.path, node.site.line));
  for (const std::string& line : node.site.callPath) GPrint(line);
}

void DumpCProto() {
  for (const MarkedNode& node : GetMarkedNodes()) DumpCProto(node);
}

}  // namespace tormelix::DEBUGUI

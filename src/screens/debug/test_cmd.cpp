/*
 * Fills the console's "cmd/test" table with commands that mostly compare the program with an
 * earlier moment. A record command stores a snapshot in the module's State, and the matching list
 * and group commands fetch the current set and subtract that snapshot. Without a snapshot nothing
 * is subtracted, so they report everything that exists. Node counts work differently: each run
 * compares itself with the run before and then takes its place.
 */
#include "screens/debug/test_cmd.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <set>

#include "base/text.h"
#include "core/log.h"
#include "core/object.h"
#include "core/process_figures.h"
#include "core/runtime.h"
#include "core/timer.h"
#include "engine/director.h"
#include "screens/common/cmd.h"
#include "screens/debug/creation_sites.h"
#include "screens/debug/debug_ui.h"
#include "ui/animate_sprite.h"
#include "ui/node_pool.h"
#include "ui/scene.h"

namespace tormelix::TEST_CMD {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

// An optional without a value means that nothing was recorded yet, and the readers treat it like
// an empty record.
struct State {
  std::optional<std::set<ObjectId>> objects;
  // The addresses are only compared and never followed, so a recorded node may be gone by the time
  // of the comparison.
  std::optional<std::set<const engine::Node*>> nodes;
  std::map<std::string, int> typeCounts;
};
State& state() { return ModuleState<State>(); }

// A class name and the namespace it is declared in, which is where its code lies.
std::pair<std::string, std::string> classOf(const clsObject& object) {
  const std::string name = Demangle(typeid(object).name());
  // The search stops at the first '<', so a "::" inside template arguments is not taken for the
  // split. "a::B<c::D>" gives "B<c::D>" and "a". Without a '<' the find returns npos, which lets
  // rfind search the whole name.
  const size_t colon = name.rfind("::", name.find('<'));
  if (colon == std::string::npos) return {name, ""};
  return {name.substr(colon + 2), name.substr(0, colon)};
}

std::vector<std::shared_ptr<clsObject>> objectsSinceRecord() {
  // The vector holds shared pointers, so the objects stay alive while the caller reads them.
  std::vector<std::shared_ptr<clsObject>> made = GetAllObject();
  const std::set<ObjectId> recorded = state().objects.value_or(std::set<ObjectId>());
  std::erase_if(made, [&](const auto& object) { return recorded.contains(object->GetOId()); });
  return made;
}

std::vector<DEBUGUI::MarkedNode> nodesSinceRecord() {
  std::vector<DEBUGUI::MarkedNode> made = DEBUGUI::GetMarkedNodes();
  const std::set<const engine::Node*> recorded = state().nodes.value_or(std::set<const engine::Node*>());
  std::erase_if(made, [&](const DEBUGUI::MarkedNode& node) { return recorded.contains(node.node); });
  return made;
}

// A frame animation on the test canvas, taken away again after six seconds.
void test(const std::string&, const CMD::Arguments&) {
  const auto sprite = ANIMATE_SPRITE::Create("publish/armature/bitichong_skill_1_bullet/bitichong_skill_1_bullet.plist",
                                             {"bitichong_skil1_bullet.png"});
  sprite->AddTo(SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_TEST), 1000);
  sprite->Play(ANIMATE_SPRITE::DEFAULT_ANIMATION);
  // The lambda's copy of the pointer keeps the sprite object until the timer runs; it is taken off
  // the canvas first and released after that.
  TIMER::CallOnce(6, [sprite] {
    sprite->RemoveFromParent();
    sprite->Release();
  });
}

void recordObjects(const std::string&, const CMD::Arguments&) {
  // emplace discards an earlier record and starts from an empty set, so a second "lr" moves the
  // baseline instead of adding to it.
  std::set<ObjectId>& objects = state().objects.emplace();
  for (const auto& object : GetAllObject()) objects.insert(object->GetOId());
  MemoryReport();
}

void listObjects(const std::string&, const CMD::Arguments&) {
  for (const auto& object : objectsSinceRecord()) {
    const auto [name, file] = classOf(*object);
    const std::string created = object->GetCreateInfo();
    // Splits at the last colon, so a colon within the path stays in the path: "dir/a.cpp:42" gives
    // "dir/a.cpp" and "42". With no colon at all, npos makes both substrings the whole text.
    const size_t colon = created.rfind(':');
    GPrintf("object diff {} {} {} {}", name, file, created.substr(0, colon), created.substr(colon + 1));
  }
  MemoryReport();
}

void groupObjects(const std::string&, const CMD::Arguments&) {
  std::map<std::string, int> counts;
  for (const auto& object : objectsSinceRecord()) {
    const auto [name, file] = classOf(*object);
    // The namespace is part of the key, so classes of the same name in different namespaces are
    // counted apart.
    ++counts[fmt::format("{}__{}", name, file)];
  }
  for (const auto& [key, count] : counts) GPrintf("{}: {}", key, count);
  MemoryReport();
}

void recordNodes(const std::string&, const CMD::Arguments&) {
  std::set<const engine::Node*>& nodes = state().nodes.emplace();
  for (const DEBUGUI::MarkedNode& node : DEBUGUI::GetMarkedNodes()) nodes.insert(node.node);
}

void listNodes(const std::string&, const CMD::Arguments&) {
  for (const DEBUGUI::MarkedNode& node : nodesSinceRecord())
    GPrintf("object diff {} +{} ", node.site.path, node.site.line);
}

void groupNodes(const std::string&, const CMD::Arguments&) {
  GPrint("cDiffGroup:");
  struct Group {
    std::string type;
    int count = 0;
  };
  // The key holds the creation site and the whole call path, so nodes made on one line but reached
  // through different callers form separate groups.
  std::map<std::string, Group> groups;
  for (const DEBUGUI::MarkedNode& node : nodesSinceRecord()) {
    Group& group =
        groups[fmt::format("{} +{}\n{}", node.site.path, node.site.line, fmt::join(node.site.callPath, "\n"))];
    // The count is still 0 only for the first node of a group, and that node's type stands for the
    // group in the printout.
    if (group.count++ == 0) group.type = node.type;
  }
  for (const auto& [key, group] : groups) GPrintf("DumpCProto c_type:{} count:{} \n{}", group.type, group.count, key);
}

// A missing argument and one that is not text both give an empty string, which dumpNodes takes as
// "no filter".
std::string typeArgument(const CMD::Arguments& arguments) {
  const std::string* type = arguments.empty() ? nullptr : arguments[0].IfText();
  return type ? *type : "";
}

void dumpNodes(const std::string&, const CMD::Arguments& arguments) {
  const std::string type = typeArgument(arguments);
  GPrint(fmt::format("className\t{}", type));
  for (const DEBUGUI::MarkedNode& node : DEBUGUI::GetMarkedNodes()) {
    if (type.empty() || node.type == type) DEBUGUI::DumpCProto(node);
  }
}

void countNodes(const std::string&, const CMD::Arguments& arguments) {
  GPrint(fmt::format("className\t{}", typeArgument(arguments)));
  std::map<std::string, int> counts;
  GetDirector().ForEachNode([&](const engine::Node& node) { ++counts[DEBUGUI::EngineTypeName(node)]; });
  // Only types that have nodes now are printed; a type whose nodes are all gone drops out without
  // a line. A type with 8 nodes now and 5 at the last run prints 8, 5 and 3, and one not counted
  // before starts from 0.
  for (const auto& [type, count] : counts) {
    const auto previous = state().typeCounts.find(type);
    const int before = previous == state().typeCounts.end() ? 0 : previous->second;
    GPrint(fmt::format("class cnt\t{}\t{}\t{}\t{}", type, count, before, count - before));
  }
  // Replaced only after the loop, which still needs the old counts for its differences.
  state().typeCounts = std::move(counts);
}

}  // namespace

void MemoryReport() {
  const ProcessFigures figures = GetProcessFigures();
  // Formulas hold no memory of their own that could be told apart from the rest.
  constexpr double kFormulaMemory = 0;
  // The formula share is fixed at 0, so totalmem and cmem print the same figure.
  GPrintf("totalmem={:.2f}M,formulamem={:.2f}M,cmem={:.2f}M,maxmem={:.2f}M,sys={:.2f}M",
          figures.residentBytes / kMegabyte, kFormulaMemory, figures.residentBytes / kMegabyte - kFormulaMemory,
          figures.peakResidentBytes / kMegabyte, figures.physicalBytes / kMegabyte);
  GPrintf("object:{}", CountObjects());
  GPrintf("timer:{}", TIMER::CountTimers());
}

void Init() {
  CMD::RegisterCommandFile("cmd/test", [](CMD::CmdTbl& table) {
    table["test"] = {.Func = test};
    table["info"] = {.Func = [](const std::string&, const CMD::Arguments&) { MemoryReport(); }};
    table["lr"] = {.Func = recordObjects};
    table["ld"] = {.Func = listObjects};
    table["lg"] = {.Func = groupObjects};
    table["cr"] = {.Func = recordNodes};
    table["cd"] = {.Func = listNodes};
    table["cg"] = {.Func = groupNodes};
    table["re"] = {.Func = [](const std::string&, const CMD::Arguments&) { DEBUGUI::ReloadChangedFiles(); }};
    table["cobj"] = {.Func = dumpNodes, .argtype = {"string"}, .Desc = "show all c_obj"};
    table["cobjcnt"] = {.Func = countNodes, .argtype = {"string"}, .Desc = "show all c_obj"};
    table["clear"] = {.Func = [](const std::string&, const CMD::Arguments&) { PROTO::TryReleaseFreedCProto(); }};
  });
}

}  // namespace tormelix::TEST_CMD

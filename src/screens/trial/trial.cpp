/*
 * Draws the trial map and keeps its five gates in step with the server's record of the day. Init
 * wires the controls with idle gates and asks for the record; the reply fills openTrial_ and
 * userData_, from which setUpZones derives timesLimit_ and then dresses each gate as open, short
 * of level or closed. A tap on an open gate hands the difficulty window two callbacks, through
 * which a win comes back to UpdateFinishTimes and a turned day to Redraw. The names of the open
 * guide gates live in module state instead of the screen, so they can be read without an instance.
 */
#include "screens/trial/trial.h"
#include "screens/common/guide_targets.h"

#include <fmt/format.h>

#include "content/tables/trial_table.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "net/network.h"
#include "player/task_base.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/main_panel.h"
#include "screens/trial/trial_windows.h"
#include "ui/armature.h"
#include "ui/scene.h"
#include "ui/window/msg_box.h"

namespace tormelix::TRIAL {
namespace {

using namespace msg::trial;

struct State {
  std::vector<std::string> openGates;
};

State& state() { return ModuleState<State>(); }

constexpr double kDoorScale = 1.7;

const TrialTable& table() { return GImport<TrialTable>(); }

std::string buttonOf(const Zone& zone) { return fmt::format("map.btn_{}", zone.letter); }

// The task of the trial's daily goal, which needs nothing of its own.
class clsTrialTask : public TASK_BASE::clsTask {
 public:
  using clsTask::clsTask;
};

}  // namespace

// The reference points into the constant kZones array, so a caller may keep it. An id outside the
// array ends in Fail, so ids that may be unknown have to be checked beforehand, as
// UpdateFinishTimes does with the table.
const Zone& ZoneOf(int zoneId) {
  for (const Zone& zone : kZones) {
    if (zone.id == zoneId) return zone;
  }
  Fail(fmt::format("no trial zone {}", zoneId));
}

// Zone 1 has the tag "matrix", so its team set-up is kept under "trial_matrix".
std::string GameplayTagOf(int zoneId) { return fmt::format("trial_{}", ZoneOf(zoneId).tag); }

RaceButtons RaceMapDisabled(int zoneId) { return RefusedRaces(TrialZoneRace(zoneId)); }

clsTrial::clsTrial(SCENE::clsScene& scene, FEATURES::BackCb backCb, int level)
    : clsUIBase(
          {.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::TrialMap::kLayout), .parent = &scene.GetCProto()}),
      scene_(scene),
      backCb_(std::move(backCb)),
      level_(level) {}

void clsTrial::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetBtnClickedCB("btn_close", [this] { close(); });
  state().openGates.clear();
  for (const Zone& zone : kZones) {
    // The gates are arches: a touch beside one goes to the map, not to it.
    Child(buttonOf(zone)).SetAlphaTouchEnabled(true);
    // An idle handler until the reply arrives: which zones are open is not known yet, and
    // setUpZone replaces it.
    SetBtnClickedCB(buttonOf(zone), [] {});
  }
  requestUserData();
}

void clsTrial::OnRelease() {
  clearZones();
  backCb_ = nullptr;
  clsUIBase::OnRelease();
}

void clsTrial::requestUserData() {
  // The captured Ref keeps the object in memory until the reply, but the screen may have been
  // released meanwhile, hence the check before any member is touched. level_ is read on arrival,
  // so a Redraw that raised it in between is honoured.
  NETWORK::Send(GetTrialUserData{}, [self = Ref(this)](const GetTrialUserData::Reply& reply) {
    if (self->IsReleased()) return;
    self->openTrial_ = reply.openTrial;
    self->userData_ = reply.trialUserData;
    self->setUpZones(self->level_);
  });
}

// The order matters: the old look goes first, then timesLimit_ is filled, because setUpZone asks
// winsLeft whether a gate gets a door. With a limit of 3 and one win today, 2 are left; a record
// without FinishTimes counts as no wins.
void clsTrial::setUpZones(int level) {
  clearZones();
  state().openGates.clear();
  timesLimit_.clear();
  for (const auto& [zoneId, data] : userData_) {
    if (const TrialZoneRow* row = table().Zone.Find(zoneId))
      timesLimit_[zoneId] = row->TimesLimit - data.FinishTimes.value_or(0);
  }
  for (const Zone& zone : kZones) setUpZone(zone, level);
  // Comes last, when the gates have their handlers and openGates is filled.
  HOOK::DoStep(GUIDE_STEP::StartShiLian_3);
}

// Every look that a set-up gives is undone first, so that the map can be drawn again.
void clsTrial::clearZones() {
  for (const Zone& zone : kZones) removeDoor(zone.id);
  for (const Zone& zone : kZones) {
    // A layout without this zone's button is passed over.
    if (!GetChildByPath(buttonOf(zone))) continue;
    Child(buttonOf(zone)).SetDimmed(false);
    SetVisible(fmt::format("map.title_{}_1", zone.letter), true);
    SetVisible(fmt::format("map.title_{}_2", zone.letter), false);
  }
}

// Relies on clearZones having run: the open branch neither lights the button nor shows the open
// title, it just leaves them as they were reset. For a zone in openTrial_ with LevelOpen 30, level
// 30 opens it, while level 29 dims it and a tap gives the level tip; a zone missing from
// openTrial_ shows its description at any level.
void clsTrial::setUpZone(const Zone& zone, int level) {
  const TrialZoneRow& row = table().Zone.At(zone.id);
  const std::string button = buttonOf(zone);
  const std::string openTitle = fmt::format("map.title_{}_1", zone.letter);
  const std::string lockedTitle = fmt::format("map.title_{}_2", zone.letter);
  const bool isOpen = std::ranges::count(openTrial_, zone.id) > 0;
  Child(button).SetAlphaTouchEnabled(true);

  if (isOpen && row.LevelOpen <= level) {
    SetVisible(lockedTitle, false);
    SetVisible(button + ".time", false);
    // A zone with no wins left stays tappable but dimmed, so that the tap can explain itself.
    if (winsLeft(zone.id) > 0) {
      addDoor(zone);
    } else {
      Child(button).SetDimmed(true);
    }
    SetBtnClickedCB(button, [this, zoneId = zone.id, level] {
      // Counted again at the tap, since wins reported after the gate was drawn change timesLimit_
      // without binding a new handler. The level, by contrast, is the one of this drawing.
      const int wins = winsLeft(zoneId);
      if (wins <= 0) return static_cast<void>(MSG_BOX::CreateTips(kNoWinsLeftTip));
      OpenDifficultyWindow(
          {.zoneId = zoneId,
           .level = level,
           .winsLeft = wins,
           .onWin = IfAlive(this, [this](int id, int finish) { UpdateFinishTimes(id, finish); }),
           .onRefresh = IfAlive(this, [this](std::optional<std::vector<int>> open) { Redraw(std::move(open)); })});
    });
    // Having no wins left does not take a gate off this list; being closed or short of level does.
    if (zone.id == MATRIX || zone.id == STAR) state().openGates.push_back(fmt::format("btn_{}", zone.letter));
  } else if (isOpen) {
    Child(button).SetDimmed(true);
    SetVisible(openTitle, false);
    SetVisible(lockedTitle, true);
    SetBtnClickedCB(button, [] { MSG_BOX::CreateTips(kLevelTooLowTip); });
  } else {
    SetVisible(openTitle, false);
    SetVisible(lockedTitle, true);
    Child(button).SetDimmed(true);
    SetBtnClickedCB(button, [zoneId = zone.id] { OpenDescWindow(zoneId); });
  }
}

// A zone that the server's counts leave out has not been won today, so the door and the tap agree on it.
int clsTrial::winsLeft(int zoneId) const {
  const auto left = timesLimit_.find(zoneId);
  return left != timesLimit_.end() ? left->second : table().Zone.At(zoneId).TimesLimit;
}

void clsTrial::addDoor(const Zone& zone) {
  // A second door for the same zone would overwrite the map entry and leave the first one on the
  // screen with nobody to remove it.
  removeDoor(zone.id);
  const std::string holder = fmt::format("{}.effect_{}", buttonOf(zone), zone.letter);
  const auto door = AddChildByPath(holder, ARMATURE::Create("ui_shilian_door"));
  door->GetNode()->SetScale(kDoorScale);
  door->SetPosition(Child(holder).GetSize().Center());
  door->Play({.name = "play1", .loop = 0});
  doors_[zone.id] = door;
}

void clsTrial::removeDoor(int zoneId) {
  const auto door = doors_.find(zoneId);
  if (door == doors_.end()) return;
  const Zone& zone = ZoneOf(zoneId);
  // The entry is erased after this call because its shared pointer keeps the door alive while the
  // raw pointer is in use.
  RemoveChildByPath(fmt::format("{}.effect_{}", buttonOf(zone), zone.letter), door->second.get());
  doors_.erase(door);
}

// A missing count is taken as no wins. With a limit of 3, a count of 3 leaves 0, which dims the
// gate and takes its door away at once, without a new request; a count of 2 leaves the look as it
// is. A zone without a table row is ignored.
void clsTrial::UpdateFinishTimes(int zoneId, std::optional<int> finishTimes) {
  const TrialZoneRow* row = table().Zone.Find(zoneId);
  if (!row) return;
  userData_[zoneId].FinishTimes = finishTimes.value_or(0);
  const int left = row->TimesLimit - finishTimes.value_or(0);
  timesLimit_[zoneId] = left;
  if (left == 0) {
    Child(buttonOf(ZoneOf(zoneId))).SetDimmed(true);
    removeDoor(zoneId);
  }
}

void clsTrial::Redraw(std::optional<std::vector<int>> openTrial) {
  // Without a list the previous one stands until the reply to the new request replaces it.
  if (openTrial) openTrial_ = std::move(*openTrial);
  level_ = USER::GetPlayer().GetLevel();
  // The day has turned, so the counts of the first reply are stale.
  requestUserData();
}

void clsTrial::close() {
  // A copy, because OnRelease empties backCb_ and the callback might release this screen while it
  // is still running.
  const FEATURES::BackCb backCb = backCb_;
  if (backCb) backCb();
  Release();
}

void LoadUI(SCENE::clsScene& scene, FEATURES::BackCb backCb) {
  clsTrial::MakeInstance(scene, std::move(backCb), USER::GetPlayer().GetLevel());
  MAIN_PANEL::UpdateStatus({.b = true});
}

std::shared_ptr<clsTrial> GetInstance() { return clsTrial::FindInstance(); }

const std::vector<std::string>& GetOpenTrialGate() { return state().openGates; }

const std::vector<std::string>& clsTrial::GetOpenTrialGate() const { return TRIAL::GetOpenTrialGate(); }

void Init() {
  // Tables reload in place, so the mode reads the new rows from then on; the key keeps its place in the hook.
  HOOK::AddHook(HOOK::HookType::ModuleUpdated, "TrialAutocodeUpdated", [](std::string_view) {});
  FEATURES::Register(FEATURES::Mode{"TRIAL"},
                     [](SCENE::clsScene& scene, FEATURES::BackCb backCb) { LoadUI(scene, std::move(backCb)); });
}

void SystemStartup() { TASK_BASE::RegisterTaskClass("trial", TASK_BASE::ClassOf<clsTrialTask>); }

}  // namespace tormelix::TRIAL

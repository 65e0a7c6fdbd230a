/*
 * Decodes the guide's sheets, works out which control each step points at, and ties the steps into
 * chains. GuideStep decodes its columns first and then derives Button from two of them; once all
 * rows are in place, linkSteps sets each NextRow. Those links are pointers into the table's own
 * rows, so copying a table has to link again. Validate checks what the rows say of each other, and
 * the lookups return pointers or handles that last no longer than the table's rows.
 */
#include "content/tables/newbie_guide_table.h"

#include <set>

#include "base/codec.h"
#include "base/text.h"
#include "content/tables/equipment_table.h"

namespace tormelix {

namespace {

// A card's or a skill's id, written whole in digits.
int idOf(std::string_view path) {
  // Checking the digits first refuses signs and spaces, whatever ParseInt accepts.
  const bool digits = !path.empty() && std::ranges::all_of(path, [](char c) { return c >= '0' && c <= '9'; });
  const std::optional<int64_t> id = digits ? ParseInt(path) : std::nullopt;
  if (!id || *id <= 0) Fail(fmt::format("\"{}\" is no id", path));
  // The callers pass at most five characters, so the value is at most 99999 and fits an int.
  return static_cast<int>(*id);
}

}  // namespace

GuideButton GuideButton::Of(std::string_view layout, std::string_view path) {
  using enum Kind;
  // The length alone tells the cards apart: "1001" becomes RoleCard 1001, "51001" becomes
  // StarSkillCard 51001.
  if (layout == kGuideCampLayout && !path.empty() && path.size() <= 5) {
    return {.kind = path.size() == 5 ? StarSkillCard : RoleCard, .id = idOf(path)};
  }
  if (layout == kGuideHeroLayout && path.find("btn_equip_") != std::string_view::npos) {
    // The path holds "btn_equip_", so it is not empty and back() is valid. Only its last character
    // counts: a path ending in "btn_equip_3" gives slot 3.
    const int slot = path.back() - '0';
    if (slot < 1 || slot > EQUIPMENT_NUM) Fail(fmt::format("\"{}\" names no slot from 1 to {}", path, EQUIPMENT_NUM));
    return {.kind = EquipSlot, .id = slot};
  }
  // Cannot take an equipment button's path, since "btn_equip_" alone is longer than five
  // characters.
  if (layout == kGuideHeroLayout && !path.empty() && path.size() <= 5) return {.kind = Skill, .id = idOf(path)};
  if (layout == kGuideBattleLayout && path.find("wnd_skill_") != std::string_view::npos) {
    constexpr std::string_view kSkillPanel = "right_panel.wnd_skill_";
    // The path must be the prefix plus exactly one character: "right_panel.wnd_skill_2" gives 2,
    // while "right_panel.wnd_skill_12" is too long and gives 0, which the range check refuses.
    const int button = path.size() == kSkillPanel.size() + 1 && path.starts_with(kSkillPanel) ? path.back() - '0' : 0;
    if (button < 1 || button > kBattleSkills) {
      Fail(fmt::format("\"{}\" names no skill button from {}1 to {}{}", path, kSkillPanel, kSkillPanel, kBattleSkills));
    }
    return {.kind = BattleSkill, .id = button};
  }
  return {};
}

bool GuideStep::DecodeFrom(const Value& value, Decoder& decoder) {
  // The columns must be decoded first, because Button depends on both JsonFilePath and ButtonPath.
  if (!codec::DecodeRecord(value, *this, decoder)) return false;
  if (!ButtonPath) return true;
  try {
    Button = GuideButton::Of(JsonFilePath.value_or(""), *ButtonPath);
  } catch (const Error& error) {
    const Value column("ButtonPath");
    const Decoder::Scope scope(decoder, column);
    // An error from GuideButton::Of does not leave this method: it becomes a rejection by the
    // decoder that also names the layout.
    return decoder.Reject(*value.Find("ButtonPath"), fmt::format("on {}: {}", JsonFilePath.value_or(""), error.what()));
  }
  return true;
}

NewbieGuideTable NewbieGuideTable::Load(const TableFile& file) {
  NewbieGuideTable table = DecodeAs<NewbieGuideTable>(file.root, file.name);
  // Linking waits until the whole sheet is decoded, because a step may lead to a row that comes
  // after it.
  table.linkSteps();
  return table;
}

// The copied rows still hold NextRow handles into the other table, which would dangle once that
// table is gone; linkSteps replaces them. A sheet added to the table must be listed here and in
// the assignment below, or copies will lack it.
NewbieGuideTable::NewbieGuideTable(const NewbieGuideTable& other)
    : EventSpecific(other.EventSpecific),
      EventTotal(other.EventTotal),
      Guider(other.Guider),
      Battle(other.Battle),
      PlanetLessons(other.PlanetLessons) {
  linkSteps();
}

NewbieGuideTable& NewbieGuideTable::operator=(const NewbieGuideTable& other) {
  if (this == &other) return *this;
  EventSpecific = other.EventSpecific;
  EventTotal = other.EventTotal;
  Guider = other.Guider;
  Battle = other.Battle;
  PlanetLessons = other.PlanetLessons;
  linkSteps();
  return *this;
}

// The rows live in the sheet's nodes, which a move of the table keeps where they are.
void NewbieGuideTable::linkSteps() {
  // A Next without a row gives an empty NextRow, just like the end of a chain; only Validate tells
  // the two apart.
  for (auto& [name, step] : EventSpecific) step.NextRow = step.Next ? FindStep(*step.Next) : std::nullopt;
}

std::optional<GuideStepRow> NewbieGuideTable::FindStep(std::string_view name) const {
  const auto row = EventSpecific.find(name);
  if (row == EventSpecific.end()) return std::nullopt;
  // The handle keeps the addresses of the sheet's own key and row, not of the name passed in.
  return GuideStepRow(row->first, row->second);
}

// A chain that names a missing step would stop a guide where the player cannot go on; two level guides on one level
// would share one finished flag; a planet's lesson that is none would never start, and a lesson that two flags close
// would leave one of them open.
void NewbieGuideTable::Validate() const {
  for (const auto& [name, step] : EventSpecific) {
    if (step.Next && !EventSpecific.contains(*step.Next)) {
      Fail(fmt::format("step {} leads to {}, which has no row", name, *step.Next));
    }
    // A conversation without an NpcID passes; only a guider that is named must exist.
    if (step.OperationType == GuideOperation::OPERATION_TYPE_NPC_CONVERSATION && step.NpcID &&
        !Guider.contains(*step.NpcID)) {
      Fail(fmt::format("step {} names guider {}, who has no portrait", name, *step.NpcID));
    }
  }
  std::set<int> levels;
  for (const auto& [key, event] : EventTotal) {
    if (!EventSpecific.contains(event.EventName)) Fail(fmt::format("event {} has no entry step", event.EventName));
    // Only levels above 0 must be unique, as many events may share the optional level -1.
    if (event.LevelRequirement > 0 && !levels.insert(event.LevelRequirement).second) {
      Fail(fmt::format("two level guides open at level {}", event.LevelRequirement));
    }
  }
  // The views look into the strings of PlanetLessons, which stay unchanged while the set lives.
  std::set<std::string_view> flagged;
  for (const auto& [planet, row] : PlanetLessons) {
    // Must come before validateWin, which reads the first lesson without checking that there is
    // one.
    if (row.Lessons.empty()) Fail(fmt::format("planet {} opens no lesson", planet));
    if (row.Resumed && !row.KeepsFlag)
      Fail(fmt::format("planet {} is resumed by a flag that it does not keep", planet));
    validateWin(planet, row);
    for (const auto* lessons : {&row.Lessons, &row.Login}) {
      for (const std::string& lesson : *lessons) {
        const GuideEventRow* event = FindEvent(lesson);
        if (!event || event->LevelRequirement != kOptionalGuideLevel) {
          Fail(fmt::format("planet {} names {}, which is no lesson", planet, lesson));
        }
        // Comparing addresses tells which list is being walked. Login lessons must exist too but
        // do not count here, since they usually repeat some of Lessons, and rows without KeepsFlag
        // close no flag.
        if (lessons == &row.Lessons && row.KeepsFlag && !flagged.insert(lesson).second) {
          Fail(fmt::format("the lesson {} closes the flags of two planets", lesson));
        }
      }
    }
  }
}

// The steps at which a win begins a lesson are steps of that lesson, and what the player owns is one thing.
void NewbieGuideTable::validateWin(int planet, const PlanetLessonsRow& row) const {
  const auto checkStep = [&](std::string_view verb, const std::string& step, const std::string& lesson) {
    // The step needs a row of its own and the lesson's name before its first "_": "StartFB_11"
    // belongs to "StartFB" but not to "UseEquip".
    if (!EventSpecific.contains(step) || GuideMainName(step) != lesson) {
      Fail(fmt::format("planet {} {} {} at {}, which is no step of it", planet, verb, lesson, step));
    }
  };
  const std::string& first = row.Lessons.front();
  if (row.WinWaitsAt) checkStep("waits for", *row.WinWaitsAt, first);
  if (row.RefusalDropsWait && !row.WinWaitsAt) {
    Fail(fmt::format("planet {} drops on a refusal the wait for a step that it does not name", planet));
  }
  if (!row.IfOwned) return;
  const IfOwnedRow& owned = *row.IfOwned;
  // Equal answers mean that both or neither are set, and exactly one is required.
  if (owned.Hero.has_value() == owned.StarSkill.has_value()) {
    Fail(fmt::format("planet {} skips {} for what the player owns, but names not one hero or star skill", planet,
                     first));
  }
  // Guarantees that Lessons[1], read below, exists.
  if (row.Lessons.size() < 2) {
    Fail(fmt::format("planet {} skips {} for what the player owns, but opens no lesson after it", planet, first));
  }
  if (owned.StartsNextAt) {
    checkStep("starts", *owned.StartsNextAt, row.Lessons[1]);
  } else if (row.Lessons.size() > 2) {
    // The lesson reported done in its place would not be the one whose end closes the planet's flag.
    Fail(fmt::format("planet {} reports {} done for what the player owns, but {} follows it", planet, row.Lessons[1],
                     row.Lessons[2]));
  }
}

const GuideEventRow* NewbieGuideTable::FindEvent(std::string_view eventName) const {
  for (const auto& [key, event] : EventTotal) {
    if (event.EventName == eventName) return &event;
  }
  return nullptr;
}

const GuideEventRow* NewbieGuideTable::FindLevelGuide(int level) const {
  for (const auto& [key, event] : EventTotal) {
    // Without the test for a positive level, 0 would find the forced guide and -1 an optional
    // lesson.
    if (level > 0 && event.LevelRequirement == level) return &event;
  }
  return nullptr;
}

std::optional<int> NewbieGuideTable::FlaggedPlanetOf(std::string_view lesson) const {
  for (const auto& [planet, row] : PlanetLessons) {
    // Validate lets a lesson stand under only one planet that keeps a flag, so the first match is
    // the only one.
    if (row.KeepsFlag && std::ranges::find(row.Lessons, lesson) != row.Lessons.end()) return planet;
  }
  return std::nullopt;
}

// Without a "_", find gives npos and substr keeps the whole name. The result is a view into the
// caller's characters, so they must outlive it.
std::string_view GuideMainName(std::string_view stepName) { return stepName.substr(0, stepName.find('_')); }

}  // namespace tormelix

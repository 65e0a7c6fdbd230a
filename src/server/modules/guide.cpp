// Server modules NEWBIE, OPTIONAL_GUIDE and LEVEL_GUIDE: where the player stands in the forced guide, which lessons
// and level guides are done. Screens report a lesson whenever its moment passes, whether or not it was running.
#include <algorithm>
#include <set>

#include "content/messages/level_guide.h"
#include "content/messages/newbie.h"
#include "content/messages/optional_guide.h"
#include "content/tables/newbie_guide_table.h"
#include "server/modules/modules.h"

namespace tormelix::server {
namespace {

// The lessons whose end the player record carries as a flag of its own.
std::optional<int>* lessonFlag(UserSaveData& save, std::string_view lesson) {
  if (lesson == "HeroUpGrade") return &save.LevelOneToLevelTwoGuideIsFinished;
  if (lesson == "GetSkillPoint") return &save.AllThreeStarIsFinished;
  if (lesson == "HeroEvolve") return &save.RoleEvolveIsFinished;
  return nullptr;
}

// The planet whose flag the lesson's end may close, as the guide's table names it.
std::optional<int> planetOf(const Context& context, std::string_view lesson) {
  return context.tables.Get<NewbieGuideTable>().FlaggedPlanetOf(lesson);
}

const PlanetLessonsRow& lessonsOf(const Context& context, int planetId) {
  return context.tables.Get<NewbieGuideTable>().PlanetLessons.At(planetId);
}

// The lessons without a flag of their own that the player has finished.
struct FinishedLessons {
  static constexpr std::string_view kName = "finishedLessons";
  std::set<std::string, std::less<>> names;
  TORMELIX_FIELDS(names)
};

bool isPlanetWon(const Context& context, int planetId) { return planetId < context.save.Chart().Normal.Progress; }

bool isLesson(const Context& context, std::string_view name) {
  const GuideEventRow* event = context.tables.Get<NewbieGuideTable>().FindEvent(name);
  return event && event->LevelRequirement == kOptionalGuideLevel;
}

bool isLessonFinished(Context& context, std::string_view lesson) {
  if (const std::optional<int>* flag = lessonFlag(context.save, lesson)) return *flag == 1;
  if (const std::optional<int> planet = planetOf(context, lesson)) {
    const auto& flags = context.save.OptionalGuideFinishedArray;
    if (const auto found = flags.find(*planet); found != flags.end() && found->second) return true;
  }
  return context.Load<FinishedLessons>().names.contains(lesson);
}

// The lesson into which the steps of `lesson` lead on, where a login of its planet brings that one back: the player
// stands in it once `lesson` ends.
std::optional<std::string> lessonLedTo(Context& context, std::string_view lesson) {
  const NewbieGuideTable& table = context.tables.Get<NewbieGuideTable>();
  const auto resumedWith = [&](std::string_view next) {
    return std::ranges::any_of(table.PlanetLessons, [&](const auto& planet) {
      const PlanetLessonsRow& row = planet.second;
      return std::ranges::count(row.Lessons, lesson) > 0 && std::ranges::count(row.Login, next) > 0;
    });
  };
  for (const auto& [name, step] : table.EventSpecific) {
    if (GuideMainName(name) != lesson || !step.Next) continue;
    const std::string_view next = GuideMainName(*step.Next);
    if (next != lesson && resumedWith(next) && !isLessonFinished(context, next)) return std::string(next);
  }
  return std::nullopt;
}

msg::Verdict finishEvent(const msg::newbie::FinishedSpecificEvent& report, Context& context) {
  const auto end = std::ranges::end(kForcedGuideEvents);
  const std::optional<std::string>& current = context.save.CurrentNewbieEvent;
  const auto standing = current ? std::ranges::find(kForcedGuideEvents, *current) : end;
  const auto reported = std::ranges::find(kForcedGuideEvents, report.eventName);
  // An earlier event is reported again from screens that have other uses, such as the rename from the profile.
  if (standing == end || reported == end || reported < standing) return {};
  for (auto passed = standing; passed <= reported; ++passed) context.save.NewbieEventList[std::string(*passed)] = true;
  const auto next = reported + 1;
  context.save.CurrentNewbieEvent = next == end ? "" : std::string(*next);
  return {.ok = true};
}

msg::Verdict startLesson(const msg::optional_guide::StartOptionalGuide& request, Context& context) {
  if (!isLesson(context, request.eventName) || isLessonFinished(context, request.eventName)) return {};
  context.save.OptionalGuideEventName = request.eventName;
  return {.ok = true};
}

msg::Verdict finishLesson(const msg::optional_guide::FinishedOptionalGuide& report, Context& context) {
  const std::string& lesson = report.eventMainName;
  if (!isLesson(context, lesson)) return {};
  const std::optional<int> planet = planetOf(context, lesson);
  // A lesson of a planet is over only once the planet is won: the formation of another planet reports it too.
  if (planet && !isPlanetWon(context, *planet)) return {};
  if (std::optional<int>* flag = lessonFlag(context.save, lesson)) {
    *flag = 1;
  } else {
    FinishedLessons finished = context.Load<FinishedLessons>();
    finished.names.insert(lesson);
    context.Keep(finished);
  }
  if (planet && lesson == lessonsOf(context, *planet).Lessons.back()) {
    context.save.OptionalGuideFinishedArray[*planet] = true;
  }
  // The record follows the player into the lesson that this one leads on to, so that a login brings that one back.
  if (context.save.OptionalGuideEventName == lesson) {
    context.save.OptionalGuideEventName = lessonLedTo(context, lesson).value_or("");
  }
  return {.ok = true};
}

const GuideEventRow* levelGuide(const Context& context, std::string_view name) {
  const GuideEventRow* event = context.tables.Get<NewbieGuideTable>().FindEvent(name);
  return event && event->LevelRequirement > 0 ? event : nullptr;
}

bool isLevelGuideFinished(const Context& context, int level) {
  const auto found = context.save.LevelGuideArray.find(level);
  return found != context.save.LevelGuideArray.end() && found->second;
}

msg::Verdict startLevelGuide(const msg::level_guide::StartLevelGuide& request, Context& context) {
  const GuideEventRow* event = levelGuide(context, request.eventName);
  if (!event || context.save.Level < event->LevelRequirement ||
      isLevelGuideFinished(context, event->LevelRequirement)) {
    return {};
  }
  context.save.LevelGuideEventName = request.eventName;
  return {.ok = true};
}

msg::Verdict finishLevelGuide(const msg::level_guide::FinishedLevelGuide& report, Context& context) {
  const GuideEventRow* event = levelGuide(context, report.eventMainName);
  if (!event) return {};
  context.save.LevelGuideArray[event->LevelRequirement] = true;
  if (context.save.LevelGuideEventName == report.eventMainName) context.save.LevelGuideEventName.clear();
  return {.ok = true};
}

}  // namespace

void NoteFirstWin(Context& context, int planetId) {
  const PlanetLessonsRow* planet = context.tables.Get<NewbieGuideTable>().PlanetLessons.Find(planetId);
  if (planet && planet->KeepsFlag) context.save.OptionalGuideFinishedArray.try_emplace(planetId, false);
}

void FinishEveryGuide(Context& context) {
  UserSaveData& save = context.save;
  FinishedLessons finished;
  for (const auto& [key, event] : context.tables.Get<NewbieGuideTable>().EventTotal) {
    if (event.LevelRequirement > 0) save.LevelGuideArray[event.LevelRequirement] = true;
    if (event.LevelRequirement != kOptionalGuideLevel) continue;
    if (std::optional<int>* flag = lessonFlag(save, event.EventName)) {
      *flag = 1;
    } else {
      finished.names.insert(event.EventName);
    }
  }
  for (const auto& [planet, row] : context.tables.Get<NewbieGuideTable>().PlanetLessons) {
    if (row.KeepsFlag) save.OptionalGuideFinishedArray[planet] = true;
  }
  context.Keep(finished);
}

void ReopenGuidesFrom(Context& context, std::string_view event) {
  const NewbieGuideTable& table = context.tables.Get<NewbieGuideTable>();
  const auto from = std::ranges::find(table.EventTotal, event, [](const auto& row) { return row.second.EventName; });
  Assert(from != table.EventTotal.end() && from->second.LevelRequirement != kForcedGuideLevel,
         fmt::format("\"{}\" is neither a lesson nor a level guide", event));
  FinishEveryGuide(context);
  UserSaveData& save = context.save;
  const int level = from->second.LevelRequirement;
  FinishedLessons finished = context.Load<FinishedLessons>();
  for (const auto& [key, row] : table.EventTotal) {
    if (level > 0 && row.LevelRequirement >= level) save.LevelGuideArray.erase(row.LevelRequirement);
    if (level > 0 || row.LevelRequirement != kOptionalGuideLevel || key < from->first) continue;
    if (std::optional<int>* flag = lessonFlag(save, row.EventName)) flag->reset();
    finished.names.erase(row.EventName);
    if (const std::optional<int> planet = planetOf(context, row.EventName)) {
      save.OptionalGuideFinishedArray.erase(*planet);
    }
  }
  context.Keep(finished);
  save.CurrentNewbieEvent = "";
  save.OptionalGuideEventName.clear();
  save.LevelGuideEventName.clear();
}

bool IsGuideFinished(Context& context, std::string_view event) {
  if (isLesson(context, event)) return isLessonFinished(context, event);
  const GuideEventRow* guide = levelGuide(context, event);
  Assert(guide != nullptr, fmt::format("\"{}\" is neither a lesson nor a level guide", event));
  return isLevelGuideFinished(context, guide->LevelRequirement);
}

void AddGuideHandlers(Handlers& handlers) {
  handlers.Add(finishEvent);
  handlers.Add(startLesson);
  handlers.Add(finishLesson);
  handlers.Add(startLevelGuide);
  handlers.Add(finishLevelGuide);
}

}  // namespace tormelix::server

/*
 * Works out what is open to the player by combining the saved progress of a track, the static
 * chart table and the player's level. It keeps no state of its own: each question reads the saved
 * progress again, so answers change as soon as ApplyProgress stores a reply. The rest turns those
 * answers into tips, titles and button colours.
 */
#include "screens/campaign/chart_progress.h"

#include "content/rules/campaign.h"
#include "core/import.h"
#include "engine/widgets/widget.h"
#include "player/chart_task.h"
#include "player/user.h"
#include "ui/window/msg_box.h"

namespace tormelix::CHART {
namespace {

constexpr engine::Color kDark{80, 80, 80};

// The last chapter has no later one to stand in, so having no further progress counts as well.
// With Normal in chapter 3, chapter 2 has passed, but 3 has not unless the progress is the last
// one.
bool hasNormalPassed(int chapterId) {
  return GetProgressChapter(ChartTag::TAG_NORMAL) > chapterId ||
         !GetChart().GetNextProgress(GetProgress(ChartTag::TAG_NORMAL));
}

}  // namespace

const ChartTable& GetChart() { return GImport<ChartTable>(); }

int GetProgress(ChartTag tag) { return CHART_TASK::GetTask()->GetProgress(tag); }

int GetProgressChapter(ChartTag tag) { return GetChart().GetChapterIdByProgress(GetProgress(tag)).value_or(0); }

int getAssessStarByPlanetId(int planetId, ChartTag tag) {
  return StarsOf(CHART_TASK::GetTask()->GetUserData()[tag], planetId);
}

void ApplyProgress(const std::optional<TaskSaveData>& taskSaveData) {
  if (taskSaveData) CHART_TASK::GetTask()->UpdateSaveData(*taskSaveData);
}

bool IsChapterOpen(ChartTag tag, int chapterId) {
  const ChapterRow* chapter = GetChart().Chapter.Find(chapterId);
  if (!chapter) return true;
  return USER::GetPlayer().GetLevel() >= chapter->LevelLimit &&
         (tag == ChartTag::TAG_NORMAL || hasNormalPassed(chapterId));
}

bool IsNebularEnabled(ChartTag tag, int nebularId) {
  const std::optional<int> reached = GetChart().GetNebularIdByProgress(GetProgress(tag));
  // Ids are compared as numbers, so they must grow along the chart. A track with no nebula for its
  // progress opens nothing.
  return reached && nebularId <= *reached && IsChapterOpen(tag, GetChart().GetChapterIdByNebularId(nebularId));
}

// The planet to clear next is the last of its chapter and has stars already, so the Ace track has
// nowhere to go yet. For chapter 2, Normal may stand in chapter 3 but not in 4.
bool IsAceWaitingForNormal(int chapterId) {
  const int progress = GetProgress(ChartTag::TAG_ACE);
  return GetProgressChapter(ChartTag::TAG_NORMAL) <= chapterId + 1 && GetChart().IsLastPassOfChapter(progress) &&
         getAssessStarByPlanetId(progress, ChartTag::TAG_ACE) > 0;
}

void ShowLevelTip(int chapterId) {
  const ChapterRow& chapter = GetChart().Chapter.At(chapterId);
  MSG_BOX::CreateTips(fmt::format("{}{}级开启", chapter.Name, chapter.LevelLimit));
}

void ShowAceTip() { MSG_BOX::CreateTips("普通副本通关后才能解锁精英副本"); }

std::string TitleOf(std::string_view name, ChartTag tag) {
  return fmt::format("{}【{}】", name, tag == ChartTag::TAG_ACE ? "精英" : "普通");
}

void ShowTitle(engine::Widget& label, std::string_view name, ChartTag tag) {
  label.SetText(TitleOf(name, tag));
  label.SetColor(tag == ChartTag::TAG_ACE ? ACE_COLOR : NORMAL_COLOR);
}

void SetReached(engine::Widget& button, bool reached) {
  button.SetColor(reached ? engine::kWhite : kDark);
  button.SetTouchable(reached);
}

}  // namespace tormelix::CHART

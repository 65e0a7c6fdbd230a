/*
 * Lists the planets where an item can be gained and sends the player to one of them. EntriesOf
 * turns planet ids into names, Create draws one such entry as a button, and Travel checks
 * IsConquered before it opens the campaign.
 */
#include "screens/hero/gain_way.h"

#include "content/tables/chart_table.h"
#include "core/import.h"
#include "player/chart_task.h"
#include "screens/battle/campaign_trip.h"
#include "ui/window/msg_box.h"

namespace tormelix::GAIN_WAY_BTN {

// isOpen changes just the status text and its colour; a tap runs the callback either way.
std::shared_ptr<clsGainWayBtn> Create(ChartTag trackType, std::string_view chapterName, std::string_view nebulaName,
                                      std::string_view planetName, bool isOpen, std::function<void()> callback) {
  auto entry = New<clsGainWayBtn>();
  entry->SetLabelText("btn_way.msg_panel.text_type", trackType == ChartTag::TAG_ACE ? "精英" : "普通");
  entry->SetLabelText("btn_way.msg_panel.text_chapter", chapterName);
  entry->SetLabelText("btn_way.msg_panel.text_nebular", nebulaName);
  entry->SetLabelText("btn_way.msg_panel.text_planet", planetName);
  constexpr std::string_view kStatus = "btn_way.msg_panel.text_fight_status";
  entry->SetLabelText(kStatus, isOpen ? "（可获取）" : "（未开放）");
  entry->SetColor(kStatus, isOpen ? engine::Color{0, 255, 0} : engine::Color{255, 0, 0});
  entry->SetBtnClickedCB("btn_way", [callback = std::move(callback)] {
    if (callback) callback();
  });
  return entry;
}

bool IsConquered(int planetId, ChartTag track) {
  const auto task = CHART_TASK::GetTask();
  if (!task) return false;
  // With progress at 12, planet 11 counts as conquered by its id alone, while planet 12 needs an
  // entry in the track's assess map.
  return planetId < task->GetProgress(track) || task->GetAssessMap(track).contains(planetId);
}

std::vector<Entry> EntriesOf(const std::map<int, ChartTag>& planets) {
  const ChartTable& chart = GImport<ChartTable>();
  std::vector<Entry> entries;
  for (const auto& [planetId, track] : planets) {
    const PlanetRow* planet = chart.Planet.Find(planetId);
    // Unknown planets are dropped, so the result can be shorter than the input. A missing nebula
    // or chapter merely leaves its name blank.
    if (!planet) continue;
    const NebularRow* nebula = chart.Nebular.Find(planet->Nebular);
    const ChapterRow* chapter = nebula ? chart.Chapter.Find(nebula->ChapterId) : nullptr;
    entries.push_back({.planetId = planetId,
                       .track = track,
                       .chapter = chapter ? chapter->Name : "",
                       .nebula = nebula ? nebula->Name : "",
                       .planet = planet->Name});
  }
  return entries;
}

void Travel(int planetId, ChartTag track, int itemId, int wanted) {
  if (!IsConquered(planetId, track)) {
    MSG_BOX::CreateTips("您尚未征服这颗星球！");
    return;
  }
  // The item and the wanted amount travel along with the planet for the campaign screen to use.
  FEATURES::Open(kCampaignTrip, track, planetId, MainItem{.item = itemId, .num = wanted});
}

}  // namespace tormelix::GAIN_WAY_BTN

// What the guide's lines ask of the player, against what their steps light.
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/tables/all_tables.h"
#include "content/tables/newbie_guide_table.h"
#include "screens/common/guide_targets.h"

namespace tormelix {
namespace {

const NewbieGuideTable& shipped() {
  static const Tables tables;
  return tables.Get<NewbieGuideTable>();
}

// The menu's buttons, whose captions are part of their pictures.
const std::map<std::string, std::string> kMenuWords = {{"btn_panel.right_panel.btn_achievement", "成就"},
                                                       {"btn_panel.right_panel.btn_task", "任务"},
                                                       {"btn_panel.right_panel.btn_bag", "背包"},
                                                       {"btn_panel.right_panel.btn_hero", "部队"}};

// A line that asks for a tap lights what it asks for: a dialogue lights nothing. A lesson that leads through the menu
// speaks of the button that it lights there, not of a neighbour.
std::vector<std::string> lineFaults(const NewbieGuideTable& table) {
  std::map<std::string, std::set<std::string>> litMenuWords;
  for (const auto& [name, step] : table.EventSpecific) {
    if (step.OperationType != GuideOperation::OPERATION_TYPE_BUTTON_LIGHT ||
        step.JsonFilePath != GUIDE_TARGETS::MainPanel::kLayout)
      continue;
    if (const auto word = kMenuWords.find(step.ButtonPath.value_or("")); word != kMenuWords.end()) {
      litMenuWords[std::string(GuideMainName(name))].insert(word->second);
    }
  }
  std::vector<std::string> faults;
  for (const auto& [name, step] : table.EventSpecific) {
    if (!step.Desc) continue;
    if (step.OperationType == GuideOperation::OPERATION_TYPE_NPC_CONVERSATION && step.Desc->starts_with("点击")) {
      faults.push_back(name + " asks for a tap and lights nothing");
    }
    const auto lit = litMenuWords.find(std::string(GuideMainName(name)));
    if (lit == litMenuWords.end()) continue;
    for (const auto& [button, word] : kMenuWords) {
      if (!lit->second.contains(word) && step.Desc->find(word) != std::string::npos) {
        faults.push_back(name + " speaks of " + word);
      }
    }
  }
  return faults;
}

TEST(GuideLines, AskForWhatTheirStepsLight) { EXPECT_THAT(lineFaults(shipped()), testing::IsEmpty()); }

TEST(GuideLines, ALineThatAsksForWhatIsNotLitIsFound) {
  NewbieGuideTable broken = shipped();
  broken.EventSpecific["HeroUpGrade"].Desc = "点击部队，选择重装上尉。";  // A dialogue, whose tap lights nothing.
  broken.EventSpecific["GetReward_4"].Desc = "打开背包";                  // The lesson lights 成就.
  broken.EventSpecific["HeroUpGrade_1"].Desc = "展开菜单，再点击部队";    // Its lesson lights 部队 in the menu.
  EXPECT_THAT(lineFaults(broken),
              testing::IsSupersetOf({"HeroUpGrade asks for a tap and lights nothing", "GetReward_4 speaks of 背包"}));
  EXPECT_THAT(lineFaults(broken), testing::Not(testing::Contains("HeroUpGrade_1 speaks of 部队")));
}

}  // namespace
}  // namespace tormelix

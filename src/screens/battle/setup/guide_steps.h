// The moments of the team set-up at which a guide may go on.
#pragma once

namespace tormelix::TEAM_PANEL {

// At the end of the opening transition.
void GuideOnShown();
// `hasRoom` is whether a unit of one cell still fits on the floor.
void GuideOnRuraduTab(bool hasRoom);
void GuideOnAirTab();
void GuideOnStarSkillSlot();
// From the list; a unit that only moves does not count.
void GuideOnUnitPlaced();

}  // namespace tormelix::TEAM_PANEL

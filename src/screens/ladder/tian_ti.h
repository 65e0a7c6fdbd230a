// The ladder's controller: it opens the ladder screen, talks to the server's TIAN_TI, and runs the challenges, the
// defence set-up and the purchases. Every number that it shows comes from a reply.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tormelix::SCENE {
class clsScene;
}
namespace tormelix::TIAN_TI_WINDOW {
class clsWindow;
}

namespace tormelix::TIAN_TI {

inline constexpr std::string_view kAttackTag = "tianti";
inline constexpr std::string_view kGuardTag = "tianti_guard";
inline constexpr std::string_view TROOP_SAVE_SUCCESS_TIPS = "防守阵容保存成功";

void Init();

// Opens the ladder on a scene that the caller pushes at once; the close button calls `backCb`.
void LoadUI(SCENE::clsScene& scene, std::function<void()> backCb);
// The ladder's window, the one that the last LoadUI made; null before it, and once it is released.
std::shared_ptr<TIAN_TI_WINDOW::clsWindow> GetInstance();

// The planet of a rank's bracket.
const std::string& GetStarIconByRank(int rank);

// The defence set-up.
void setOwnTroop();

}  // namespace tormelix::TIAN_TI

/*
 * Paints the icon and its quality frame, and keeps greyness and clip as two fields that
 * UpdateShader() turns into one shader. Changing either one therefore leaves the other in force.
 */
#include "screens/common/item_face.h"

#include "content/tables/item_table.h"
#include "ui/shader.h"
#include "ui/widget/readable_text.h"

namespace tormelix {
namespace {

constexpr double kFragmentClip = 0.8;

bool isFragment(std::optional<ItemType> type) {
  using enum ItemType;
  return type == TYPE_EQUIPMENT_PIECE || type == TYPE_ROLE_PIECE || type == TYPE_STARSKILL_DEBRIS;
}

}  // namespace

void ItemFace::ShowItem(std::string_view iconPath, int quality, std::optional<ItemType> type) {
  SetImage("btn_grid.icon", iconPath);
  SetImage("btn_grid.quality_panel", fmt::format("publish/ui/item/{}pj_{}.png", isFragment(type) ? "s_" : "", quality));
  // Whole items skip this, so their clip stays at its initial 0 unless SetDebris() is called from
  // elsewhere.
  if (isFragment(type)) SetDebris(kFragmentClip);
}

void ItemFace::SetScale(double x, double y) {
  GetCProto().SetScale(x, y);
  // The label is adjusted after the cell is scaled, and by the vertical factor only.
  UI_BASE::KeepReadable(Child<engine::Label>("number"), y);
}

void ItemFace::SetGray(bool gray) {
  gray_ = gray;
  UI_BASE::SetCNodeGray(Child("btn_grid.quality_panel"), gray);
  UpdateShader();
}

void ItemFace::SetDebris(double clip) {
  clip_ = clip;
  UpdateShader();
}

void ItemFace::UpdateShader() {
  // Both values go into the key, such as "gray:1#clip:0.8", so cells that look different ask for
  // their program under different keys.
  const auto program = SHADER::GetShaderByType(SHADER::TYPE_ITEM, fmt::format("gray:{:d}#clip:{}", gray_, clip_));
  SHADER::SetUniform(program, "param", {gray_ ? 1.f : 0.f, static_cast<float>(clip_), 0, 0});
  Child("btn_grid.icon").SetShader(program);
}

}  // namespace tormelix

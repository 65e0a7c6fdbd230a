/*
 * Shows a gain as an icon with a "+amount" text. Create just builds it and leaves placing and
 * releasing to the caller; MoveShow also puts it on the running scene's alert canvas, lets it rise
 * and releases it at the end.
 */
#include "screens/common/resource_add_info.h"

#include "content/tables/sell_table.h"
#include "core/import.h"
#include "engine/action.h"
#include "ui/scene.h"
#include "ui/widget/float_text.h"

namespace tormelix::RESOURCE_ADD_INFO {

clsResourceAddInfo::clsResourceAddInfo(ResourceType type, int64_t amount, std::optional<int> critical)
    : clsUIBase({.jsonPath = "publish/ui_main_add_money.json"}), type_(type), amount_(amount), critical_(critical) {}

void clsResourceAddInfo::Init() {
  clsUIBase::Init();
  EnableNodeEvent(true);
  SetAutoRelease(true);
  const bool isEnergy = type_ == RESOURCE_TYPE_ENERGY;
  // Energy is tested first because it is no currency: its icon is a fixed path, not a row of
  // CoinType.
  SetImage("panel.img_rq", isEnergy ? GetEnergyIconPath() : GImport<SellTable>().CoinType.At(type_).Icon);
  SetVisible("panel.text_add", false);
  SetVisible("panel.money", false);

  const auto text =
      AddChildByPath("panel", FLOAT_TEXT::Create(FLOAT_TEXT::TYPE_TTF, fmt::format("+{}", amount_),
                                                 FLOAT_TEXT::DEFAULT_FONT, {.Size = 48, .OutlineSize = 2}));
  text->SetColor({240, 230, 4});
  text->SetOutlineColor(engine::kWhite);
  // Anchored at the left edge, so a longer number grows to the right from the same start. The
  // hidden "text_add" label still serves to mark that place.
  text->GetCProto().SetAnchor({0, 0.5});
  text->SetPosition(Child("panel.text_add").GetPosition());

  // A multiple of 2 shows "panel.crit_2". One for which the layout has no mark shows none, and the
  // gain appears without it.
  if (engine::Node* mark = critical_ ? GetChildByPathF("panel.crit_{}", *critical_) : nullptr) mark->SetVisible(true);
}

void clsResourceAddInfo::OnRelease() {
  clsUIBase::OnRelease();
  RemoveFromParent();
}

void MoveShow(ResourceType type, int64_t amount, std::optional<int> critical) {
  using namespace engine::act;
  const auto gain = Create(type, amount, critical);
  gain->AddTo(SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_WINDOW_ALERT));
  // Captures a plain reference because the action runs on this very node; a shared pointer kept in
  // it would make the node hold itself alive.
  gain->Run(Sequence({MoveBy(0.8, {0, 150}), Call([&gain = *gain] { gain.Release(); })}));
}

std::shared_ptr<clsResourceAddInfo> Create(ResourceType type, int64_t amount, std::optional<int> critical) {
  return New<clsResourceAddInfo>(type, amount, critical);
}

}  // namespace tormelix::RESOURCE_ADD_INFO

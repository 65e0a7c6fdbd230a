#include "screens/login/tableau.h"

#include "ui/armature.h"

namespace tormelix {

void PopulateTableau(UI_BASE::clsUIBase& screen, std::string_view path) {
  for (const engine::NodePtr& spot : screen.Child(path).GetChildren()) {
    const std::string& name = spot->GetName();
    const auto figure = screen.AddChildByPath(fmt::format("{}.{}", path, name), ARMATURE::Create(name));
    figure->SetScale(1);
    figure->Play({.name = ARMATURE::ANIMATION_MAP::IDLE});
  }
}

}  // namespace tormelix

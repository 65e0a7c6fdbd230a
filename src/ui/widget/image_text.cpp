/*
 * Lays out one sprite a character under an empty node and rebuilds them all whenever the text
 * changes.
 */
#include "ui/widget/image_text.h"

#include <fmt/core.h>

#include "engine/director.h"
#include "engine/sprite.h"

namespace tormelix::IMAGE_TEXT {

void clsImageText::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
  EnableNodeEvent(true);
  SetAutoRelease(true);
  // The node must be bound by now, as SetText adds the pictures to it.
  SetText(text_);
}

void clsImageText::OnRelease() {
  if (IsValid()) GetCProto().RemoveAllChildren();
  clsProto::OnRelease();
}

void clsImageText::SetText(std::string text) {
  text_ = std::move(text);
  GetCProto().RemoveAllChildren();
  for (size_t slot = 0; slot < text_.size(); ++slot) {
    const std::string path = fmt::format("{}/{}.{}", config_.Path, text_[slot], config_.Ext);
    if (!GetDirector().GetResources().Exists(path)) continue;
    const auto picture = GetDirector().Make<engine::Sprite>(path);
    // Each picture sits in the middle of its slot: with a width of 34, the first is at 17 and the
    // second at 51.
    picture->SetPosition(config_.Width * (static_cast<double>(slot) + 0.5), 0);
    AddChild(picture);
  }
}

std::shared_ptr<clsImageText> Create(std::string text, Config config) {
  return New<clsImageText>(std::move(text), std::move(config));
}

}  // namespace tormelix::IMAGE_TEXT

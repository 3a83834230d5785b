/*
 * Fills a picker cell with its preset's icon, selection mark and click handler, and switches its
 * loading disc.
 */
#include "scenes/register/picker/register_selected_cell.h"

#include "engine/core/format.h"

namespace Kivo {

void RegisterSelectedCell::SetModel(const RegisterSelectedModel& model, const SpriteAtlas* spriteAtlas, int index,
                                    int selectedIndex, std::function<void(int index)> onCellClicked) {
  m_index = index;
  m_onCellClicked = std::move(onCellClicked);
  GetNode().SetName(Format("Preset{0}", index));
  // Compares with m_index, so that must already be the new one, or a recycled cell would be marked
  // by its old position.
  UpdateSelectedIndex(selectedIndex);

  const auto icon = spriteAtlas ? spriteAtlas->GetSprite(std::to_string(model.iconId)) : nullptr;
  if (!icon) return;
  iconImage->SetSprite(icon);
  iconImage->SetEnabled(true);
}

void RegisterSelectedCell::UpdateIsLoading(bool isLoading) {
  if (loading) loading->SetActive(isLoading);
}

}  // namespace Kivo

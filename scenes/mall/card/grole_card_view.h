// The views of the outfit card: the pager of its pages, which comes to rest on a page after each drag, the dots under
// it, which follow the pager, and the strip of share targets. Each reports to its owner, the card's controller.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/row_layout.h"
#include "kit/lists/grole_list_view.h"
#include "kit/lists/grole_scroll_rect.h"
#include "scenes/mall/card/grole_card_cell.h"

namespace Kivo {

class GRoleCardInspectView;

/// Beside a GRoleScrollRect, whose content `m_group` lines up the pages, two or more.
class GRoleCardView : public Component {
public:
  Ref<RowLayout> m_group;

  int Count() const { return static_cast<int>(Pages().size()); }
  /// Page i gets record i; the list holds one for each page at least. The dots may be none.
  void SetModels(const std::vector<GRoleCardModel>& models, Ref<GRoleCardInspectView> inspectView);
  /// An index beyond the pages does nothing.
  void UpdateTexture(const std::shared_ptr<Texture>& texture, int index);
  /// The page nearest the pager's position, the first or the last while it is pulled past an end.
  int GetCurrentPage() const;
  /// None before there are pages.
  Ref<GRoleCardCell> GetCurrentShowCardObj() const;
  Ref<GRoleCardCell> Page(int index) const;
  void Clear();

  /// Shows that page at once.
  void ShowPage(int index);

protected:
  void OnCreate() override;

private:
  std::vector<Ref<GRoleCardCell>> Pages() const;
  void OnScrollValueChanged(Vec2 position);
  void OnScrollBegin(Vec2 position) { m_beginX = position.x; }
  void OnScrollEnd(Vec2 position);

  std::vector<GRoleCardModel> m_models;
  Ref<GRoleCardInspectView> m_inspectView;
  Ref<GRoleScrollRect> scrollRect;
  float m_beginX = 0;
};

class GRoleCardInspectCell : public Component {
public:
  Ref<Graphic> m_image;

  /// White, opaque when active and faint when not.
  void SetActive(bool isActive);

private:
  bool m_isActive = true;
};

/// A dot for each page, scrolled along with the pager.
class GRoleCardInspectView : public GRoleListView {
public:
  void SetModels(int count);
  void UpdateScrollValue(Vec2 position, int selectedIndex);
  virtual void RefreshCell();

protected:
  void AppearCells() override;

private:
  int m_currentIndex = 0;
};

class GRoleCardShareCell : public Component {
public:
  Ref<SpriteView> iconImage;
  Ref<Label> nameText;
  Ref<Button> button;

  void SetCardShareModel(const std::shared_ptr<SpriteAtlas>& iconAtlas, const GRoleCardShareModel& model, int index,
                         std::function<void(int index)> onCellClicked);

protected:
  void OnStart() override;

private:
  GRoleCardShareModel m_model;
  std::shared_ptr<SpriteAtlas> m_iconAtlas;
  std::function<void(int index)> m_onCellClicked;
  int m_index = 0;
};

/// The seven targets, of which a tap reports the index.
class GRoleCardShareView : public GRoleListView {
public:
  std::shared_ptr<SpriteAtlas> m_iconAtlas;

  static std::vector<GRoleCardShareModel> MakeCardShareModels();
  void SetCardShareViewModels(std::function<void(int index)> onCellClicked);

protected:
  void AppearCells() override;

private:
  std::function<void(int index)> m_onCellClicked;
  std::vector<GRoleCardShareModel> m_cardShareModels;
};

}  // namespace Kivo

// Page dots: a row of them, of which the one for the page in view is dark.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/row_layout.h"
#include "runtime/namespaces.h"

namespace Kivo {

class RegisterInspectCell : public Component {
public:
  Ref<Graphic> m_image;

  void SetActive(bool isActive);
};

class PageDots : public Component {
public:
  void SetIndex(int index);
  void RefreshCell();

protected:
  std::vector<Ref<RegisterInspectCell>> m_cells;

private:
  int m_currentIndex = 0;
};

/// Shows the dots that its layout has put in `m_group`.
class RegisterInspectView : public PageDots {
public:
  Ref<RowLayout> m_group;

  /// Finds the dots, however many the caller has pages for.
  void SetModels(int count);
};

/// Makes its dots from a template, and centres them in the content of the scroll view that it sits beside.
class RegisterInspectViewNew : public PageDots {
public:
  /// Has a RegisterInspectCell. Set it before the view is created.
  Ref<Element> cellTemplate;
  float spacingX = 0;

  void SetModels(int count);

protected:
  void OnCreate() override;

private:
  float CalcCellPosX(int index) const;

  Ref<Element> contentRT;
  float pivotOffsetX = 0;
  float padding = 0;
};

}  // namespace Kivo

/*
 * Lets the user bend the face with sliders and then keep or undo the result. SetupShapePanel takes
 * the avatar, copies its bone values for a cancel and builds the tab buttons, slider rows and bone
 * markers. A moved slider writes into its row of m_model, and the panel's callback then passes
 * that value on to the face. Rows hold bare pointers into m_model, which must therefore stay in
 * place while they are in use. Cancel puts the copy back, confirm leaves the face as it is, and
 * both end in Close, which forgets the avatar.
 */
#include "scenes/mall/face/grole_shape_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "runtime/log/log.h"

namespace Pellix {
namespace {

std::string Whole(float value) { return std::to_string(static_cast<int>(value)); }

void DestroyAll(std::vector<Ref<Node>>& nodes) {
  for (const Ref<Node>& node : nodes) {
    if (!node) continue;
    node->SetParent(nullptr);
    node->Destroy();
  }
  nodes.clear();
}

}  // namespace

void GRoleShapeSettingCell::OnCreate() {
  if (!m_shapeSlider) return;
  m_shapeSlider->SetRange(-100, 100);
  m_shapeSlider->onValueChanged.Add(this, [this](float value) { OnSliderValueChanged(value); });
}

void GRoleShapeSettingCell::InitShapeSettingCell(GRoleShapeSettingCellModel* model, float width,
                                                 ValueCallback onValueChanged, CameraCallback roleCameraCallback) {
  m_width = width;
  if (const Ref<Element> self = GetNode().GetComponent<Element>()) self->SetSizeDelta({width, self->SizeDelta().y});
  // Sized before the value is set, because the handler measures the fill by this width: 750 leaves
  // 670.
  if (m_sliderRT) m_sliderRT->SetSizeDelta({width - 80, m_sliderRT->SizeDelta().y});
  // The row only points at the model. The handler does nothing without one, so this too comes
  // before the value.
  m_model = model;
  // Before the callbacks: the value that the row starts at is no move of the user's.
  if (m_shapeSlider) m_shapeSlider->SetValue(model->faceData.data);
  m_onValueChanged = std::move(onValueChanged);
  m_roleCameraCallback = std::move(roleCameraCallback);
  if (m_name) m_name->SetText(model->shapeName);
  if (m_value) m_value->SetText(Whole(model->faceData.data));
}

void GRoleShapeSettingCell::OnSliderValueChanged(float value) {
  if (!m_model) return;
  // Whole steps only. A half goes to the even neighbour in the default rounding mode: 12.5 gives
  // 12, 13.5 gives 14.
  const float v = std::nearbyint(value);
  m_shapeSlider->SetValue(v);
  const float h = m_sliderRT ? m_sliderRT->SizeDelta().x / 2 : 0;
  // Signed length from the middle: a slider 670 wide has h = 335, so -40 gives -134, drawn as a
  // fill 134 wide whose pivot of 1 makes it grow to the left.
  const float r = v / 100 * h;
  if (m_bgRT) {
    // The fill is a child of the slider, anchored at its middle: it runs from there to the value.
    Place place = m_bgRT->GetPlace();
    place.anchorMin.x = place.anchorMax.x = 0.5f;
    place.pivot.x = v >= 1 ? 0 : 1;
    place.anchoredPosition.x = 0;
    place.sizeDelta.x = std::abs(r);
    m_bgRT->SetPlace(place);
  }
  if (m_gradient) {
    if (v >= 1) {
      m_gradient->SetColors(m_beginColor, m_endColor);
    } else {
      m_gradient->SetColors(m_endColor, m_beginColor);
    }
  }
  m_model->faceData.data = v;
  if (m_value) m_value->SetText(Whole(v));
  if (m_onValueChanged) m_onValueChanged(*m_model);
  // Asks for the camera angle once for each row, at its first move, so that dragging on does not
  // keep pulling the view back. The starting value does not count, as no callback is set yet.
  if (!hasChangeCamera && m_roleCameraCallback) {
    hasChangeCamera = true;
    m_roleCameraCallback(m_model->cameraAngle);
  }
}

void FaceBoneUI::SetUp(Ref<Camera> mainCamera, Ref<Node> targetTransform, Ref<Element> canvasRectTransform) {
  m_mainCamera = std::move(mainCamera);
  m_targetTransform = std::move(targetTransform);
  m_canvasRectTransform = std::move(canvasRectTransform);
  isInit = true;
  timer = 0;
}

void FaceBoneUI::OnFrame() {
  if (!isInit || !m_targetTransform || !m_canvasRectTransform || !m_mainCamera) return;
  timer += Time::Delta();
  if (timer < interval) return;
  timer = 0;
  const Vec3 screen = m_mainCamera->WorldToScreenPoint(m_targetTransform->Position());
  const std::optional<Vec2> local = m_canvasRectTransform->ScreenToLocal({screen.x, screen.y});
  // No point on the canvas: the marker waits where it is until the next interval.
  if (!local) return;
  if (const Ref<Element> self = GetNode().GetComponent<Element>()) {
    // The markers sit in a stretched layer over the canvas, pivoted at their middles.
    const Rect& box = m_canvasRectTransform->LocalRect();
    Place place = self->GetPlace();
    place.anchorMin = place.anchorMax = Vec2(0);
    // The local point counts from the pivot, the anchor from the lower left corner. With a box
    // starting at x = -375, a local x of -75 becomes 300.
    place.anchoredPosition = *local - Vec2(box.x, box.y);
    self->SetPlace(place);
  }
}

void FaceBoneUIController::UpdateBoneUI(const std::vector<Ref<Node>>& bonesTransforms) {
  for (const Ref<FaceBoneUI>& marker : m_boneUICells) {
    if (!marker) continue;
    marker->GetNode().SetParent(nullptr);
    marker->GetNode().Destroy();
  }
  m_boneUICells.clear();
  if (!markerTemplate) return;
  for (const Ref<Node>& bone : bonesTransforms) {
    const Ref<Node> copy = markerTemplate->GetNode().Instantiate(Ref<Node>(&GetNode()));
    copy->SetActive(true);
    const Ref<FaceBoneUI> marker = copy->GetComponent<FaceBoneUI>();
    if (!marker) continue;
    marker->SetUp(mainCamera ? mainCamera : Camera::Main(), bone, canvasRectTransform);
    m_boneUICells.push_back(marker);
  }
}

void GRoleShapePanelViewController::OnCreate() { m_canvasRT = GetNode().GetComponent<Element>(); }

void GRoleShapePanelViewController::OnStart() {
  if (m_shapeCancelBtn) m_shapeCancelBtn->onClick.Add(this, [this] { CancelShapePanel(); });
  if (m_shapeConfirmBtn) m_shapeConfirmBtn->onClick.Add(this, [this] { ConfirmShapePanel(); });
}

void GRoleShapePanelViewController::Hold(bool still) const {
  if (!m_role || !m_role->animator) return;
  if (still) {
    m_role->animator->StopAnimation();
    m_role->animator->Pause();
  } else {
    m_role->animator->Resume();
  }
}

void GRoleShapePanelViewController::OnEnable() { Hold(true); }

void GRoleShapePanelViewController::OnDisable() { Hold(false); }

void GRoleShapePanelViewController::SetupShapePanel(Ref<GRole> role, Gender /*gender*/, GRoleShapeSettingTabModel model,
                                                    Callback cancel, Callback confirm, CameraCallback camera) {
  m_selectedIndex = 0;
  m_role = std::move(role);
  m_openingYaw = m_role ? m_role->GetNode().LocalEuler().y : 0;
  m_turned = false;
  // OnEnable may have run while no avatar was held, and then stopped nothing; this call stops the
  // new one.
  Hold(true);
  m_cancelCallback = std::move(cancel);
  m_confirmCallback = std::move(confirm);
  m_roleCameraCallback = std::move(camera);
  m_model = std::move(model);
  // Must be a deep copy: the sliders change the face's own values, and a cancel needs those of the
  // opening.
  if (m_role && m_role->face) m_originFaceData = DeepCopy(&m_role->face->FaceBone().GetScrollBoneDatas());
  InitTab();
}

void GRoleShapePanelViewController::InitTab() {
  DestroyAll(m_topCells);
  const bool tabs = m_model.datas.size() > 1;
  if (m_tabObj) m_tabObj->SetActive(tabs);
  if (tabs && m_tabObj && topTemplate) {
    int index = 0;
    for (const auto& [name, sliders] : m_model.datas) {
      const Ref<Node> cell = topTemplate->GetNode().Instantiate(m_tabObj);
      cell->SetActive(true);
      m_topCells.push_back(cell);
      if (const auto tab = cell->GetComponent<GRoleShapeTopBarCell>())
        tab->InitShapeTopBarCell(name, index, m_selectedIndex, Guarded(this, [this](int i) { SelectTab(i); }));
      ++index;
    }
  }
  // Last, because the room left for the list depends on whether the tab bar was just shown.
  UpdateContainer();
}

// The rows are thrown away, but their values live on in m_model, so coming back to a tab shows the
// sliders where they were left.
void GRoleShapePanelViewController::SelectTab(int index) {
  m_selectedIndex = index;
  UpdateTopTab();
  UpdateContainer();
}

void GRoleShapePanelViewController::UpdateTopTab() {
  for (const Ref<Node>& cell : m_topCells) {
    if (const auto tab = cell ? cell->GetComponent<GRoleShapeTopBarCell>() : nullptr)
      tab->UpdateSelectedIndex(m_selectedIndex);
  }
}

// Counts through the groups in the same order as InitTab numbers the buttons; null when there is
// no group at that index.
std::vector<GRoleShapeSettingCellModel>* GRoleShapePanelViewController::GetShapeModels() {
  int index = 0;
  for (auto& [name, sliders] : m_model.datas) {
    if (index++ == m_selectedIndex) return &sliders;
  }
  return nullptr;
}

void GRoleShapePanelViewController::UpdateContainer() {
  if (scrollRect) scrollRect->SetVerticalPosition(1);
  DestroyAll(m_containerCells);
  float height = 32;
  std::vector<Ref<Node>> bones;
  if (std::vector<GRoleShapeSettingCellModel>* models = GetShapeModels(); models && containerTemplate) {
    const float width = m_canvasRT ? m_canvasRT->Width() : 750;
    // By reference, since the row keeps the address and writes through it; a copy would be gone
    // after the pass.
    for (GRoleShapeSettingCellModel& model : *models) {
      height += 146;
      const Ref<Node> row = containerTemplate->GetNode().Instantiate(m_containerObj);
      row->SetActive(true);
      m_containerCells.push_back(row);
      if (const auto cell = row->GetComponent<GRoleShapeSettingCell>()) {
        cell->InitShapeSettingCell(&model, width,
                                   Guarded(this,
                                           [this](GRoleShapeSettingCellModel& changed) {
                                             if (m_role && m_role->face)
                                               m_role->face->FaceBone().UpdateBoneData(changed.faceData,
                                                                                       changed.faceData.name);
                                           }),
                                   Guarded(this, [this](float angle) {
                                     m_turned = true;
                                     CallIfSet(m_roleCameraCallback, angle);
                                   }));
      }
      if (!m_role || !m_role->face) continue;
      for (const Ref<Node>& bone : m_role->face->FaceBone().GetFaceBoneTransforms(model.scrollName)) {
        // Sliders may share a bone, which still gets one marker.
        if (std::ranges::find(bones, bone) == bones.end()) bones.push_back(bone);
      }
    }
  }
  SetContainerSize(height, m_tabObj && m_tabObj->IsActive() ? 196 : 144);
  if (m_boneUIVC) m_boneUIVC->UpdateBoneUI(bones);
}

void GRoleShapePanelViewController::SetContainerSize(float height, float top) {
  if (container) container->SetSizeDelta({container->SizeDelta().x, std::max(height, minHeight)});
  if (scrollRT) scrollRT->SetPlace({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, -top}});
  // Comes after SetPlace, which writes the whole placement. With a middle pivot, a top of 144
  // shrinks the list by 144 and lowers it by 72, so the bottom edge stays put.
  if (scrollRT) scrollRT->SetAnchoredPosition({0, -top / 2});
}

void GRoleShapePanelViewController::CancelShapePanel() {
  // Close forgets the avatar, so a second cancel does nothing and does not call back again.
  if (!m_role) return;
  if (m_role->face) m_role->face->FaceBone().UpdateAllBoneData(m_originFaceData);
  Close();
  CallIfSet(m_cancelCallback, 0);
}

void GRoleShapePanelViewController::ConfirmShapePanel() {
  Close();
  CallIfSet(m_confirmCallback, 0);
}

void GRoleShapePanelViewController::UpdateRole(const Ref<GRole>& role, Gender /*gender*/) {
  if (!IsOpen()) return;
  if (role == m_role) {
    // An undo, a redo or a reset has just put its own values on: they stay.
    Close();
    CallIfSet(m_cancelCallback, 0);
    return;
  }
  // The owner turns the avatar shown, which is no longer the one that the sliders turned.
  m_turned = false;
  // m_role is still the former avatar here, so that one gets its old values back.
  CancelShapePanel();
}

// The avatar is let go and forgotten, so that a later opening for the other sex holds that one only. A panel whose
// page was hidden first has had its disable already, so the closing moves the avatar again itself.
void GRoleShapePanelViewController::Close() {
  GetNode().SetActive(false);
  Hold(false);
  // Turns back only if a slider asked for a turn: opened at 20 and moved to 90, the avatar goes
  // back to 20.
  if (m_turned && m_role) CallIfSet(m_roleCameraCallback, m_openingYaw);
  m_turned = false;
  // Last, as the steps above need it; from here on the slider callbacks change no face.
  m_role = nullptr;
}

}  // namespace Pellix

// The face-shape panel of the face page: the sliders of one face area, in groups, each slider writing straight into
// the avatar's face. Cancel puts every slider of the face back to its value at the opening; confirm keeps the values
// and tells the owner. While it is open the avatar holds still, and markers show where the bones of the group sit.
// Main thread only.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "avatar/model/grole.h"
#include "engine/render/camera.h"
#include "engine/ui/gradient_effect.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "scenes/mall/views/grole_text_tabs.h"

namespace Pellix {

/// A copy of a map that shares nothing with it. A missing map is refused.
template <class Map>
Map DeepCopy(const Map* dictionary) {
  if (!dictionary) throw std::invalid_argument("dictionary");
  return *dictionary;
}

/// One slider. `faceData` is the face's record as the panel opened; the slider writes its value back to the face.
struct GRoleShapeSettingCellModel {
  std::string shapeName;
  std::string scrollName;
  FaceBoneData faceData;
  float cameraAngle = 0;
};

/// The sliders of one bone tab, by group, in the order the groups first came.
struct GRoleShapeSettingTabModel {
  OrderedMap<std::string, std::vector<GRoleShapeSettingCellModel>> datas;
};

/// One slider row: its name, a slider from -100 to 100 in whole steps, the value, and a fill from the middle to it.
class GRoleShapeSettingCell : public Component {
public:
  using ValueCallback = std::function<void(GRoleShapeSettingCellModel& model)>;
  using CameraCallback = std::function<void(float angle)>;

  Ref<Label> m_name;
  Ref<Label> m_value;
  Ref<Slider> m_shapeSlider;
  /// Stretched across the slider.
  Ref<Element> m_bgRT;
  Ref<GradientEffect> m_gradient;
  Ref<Element> m_sliderRT;
  Color m_beginColor = Color(69, 250, 137, 255) * (1.0f / 255);
  Color m_endColor = Color(193, 239, 67, 255) * (1.0f / 255);

  void InitShapeSettingCell(GRoleShapeSettingCellModel* model, float width, ValueCallback onValueChanged,
                            CameraCallback roleCameraCallback);
  void OnSliderValueChanged(float value);

protected:
  void OnCreate() override;

private:
  bool hasChangeCamera = false;
  float m_width = 750;
  GRoleShapeSettingCellModel* m_model = nullptr;
  ValueCallback m_onValueChanged;
  CameraCallback m_roleCameraCallback;
};

/// A marker that follows one face bone on the screen.
class FaceBoneUI : public Component {
public:
  Ref<Graphic> m_image;
  float interval = 0.05f;

  void SetUp(Ref<Camera> mainCamera, Ref<Node> targetTransform, Ref<Element> canvasRectTransform);

protected:
  void OnFrame() override;

private:
  Ref<Camera> m_mainCamera;
  Ref<Node> m_targetTransform;
  Ref<Element> m_canvasRectTransform;
  bool isInit = false;
  float timer = 0;
};

/// Places one marker over each bone that the shown group of sliders moves.
class FaceBoneUIController : public Component {
public:
  Ref<Element> canvasRectTransform;
  /// Kept inactive; cloned for each bone.
  Ref<Element> markerTemplate;
  Ref<Camera> mainCamera;

  void UpdateBoneUI(const std::vector<Ref<Node>>& bonesTransforms);
  size_t MarkerCount() const { return m_boneUICells.size(); }

private:
  std::vector<Ref<FaceBoneUI>> m_boneUICells;
};

class GRoleShapePanelViewController : public Component {
public:
  static constexpr char TAG[] = "GRoleShapePanelViewController";
  using Callback = std::function<void(int)>;
  using CameraCallback = std::function<void(float angle)>;

  Ref<Button> m_shapeCancelBtn;
  Ref<Button> m_shapeConfirmBtn;
  Ref<Element> topTemplate;
  Ref<Element> containerTemplate;
  Ref<Element> container;
  Ref<Element> scrollRT;
  Ref<ScrollView> scrollRect;
  Ref<Node> m_containerObj;
  Ref<Node> m_tabObj;
  Ref<FaceBoneUIController> m_boneUIVC;
  float minHeight = 448;

  /// The owner has shown the panel.
  void SetupShapePanel(Ref<GRole> role, Gender gender, GRoleShapeSettingTabModel model, Callback cancel,
                       Callback confirm, CameraCallback camera);
  void CancelShapePanel();
  void ConfirmShapePanel();
  /// The owner's tab takes an avatar: an open panel closes. For the avatar that it was opened on, the values stay as
  /// they are, as they may have come from an undo; for another, the opening's values go back on the first.
  void UpdateRole(const Ref<GRole>& role, Gender gender);
  /// Hides the panel without a word to the owner. An avatar that a slider has turned turns back to where it stood at
  /// the opening.
  void Close();

  /// Its own switch: a panel left open on a page that is hidden is still open.
  bool IsOpen() const { return GetNode().IsSwitchedOn(); }
  const Ref<GRole>& Role() const { return m_role; }
  int SelectedIndex() const { return m_selectedIndex; }
  const std::vector<Ref<Node>>& SliderCells() const { return m_containerCells; }
  const std::vector<Ref<Node>>& TabCells() const { return m_topCells; }
  void SelectTab(int index);

protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void InitTab();
  void UpdateTopTab();
  void UpdateContainer();
  std::vector<GRoleShapeSettingCellModel>* GetShapeModels();
  void SetContainerSize(float height, float top);
  void Hold(bool still) const;

  Ref<Element> m_canvasRT;
  Ref<GRole> m_role;
  GRoleShapeSettingTabModel m_model;
  Callback m_cancelCallback;
  Callback m_confirmCallback;
  CameraCallback m_roleCameraCallback;
  SliderValues m_originFaceData;
  /// The avatar's turn at the opening, in degrees, and whether a slider has turned it since.
  float m_openingYaw = 0;
  bool m_turned = false;
  std::vector<Ref<Node>> m_topCells;
  std::vector<Ref<Node>> m_containerCells;
  int m_selectedIndex = 0;
};

}  // namespace Pellix

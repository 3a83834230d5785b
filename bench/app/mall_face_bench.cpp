// The face page's two drags: a slider of the shape panel posing the face bones that it drives, and the colour board
// repainted for each step of its hue slider. Each step is timed from the value's change to the work done, drawing
// left out.
#include "bench/app/heap.h"
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/core/format.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/io/preferences.h"
#include "scenes/mall/colour/colour_layout.h"
#include "scenes/mall/face/grole_face_view_controller.h"
#include "scenes/mall/role_mall_scene.h"
#include "standin/host/stepped_host.h"

namespace Kivo {
namespace {

using namespace Bench;
using Standin::SteppedHost;

// One and a half sweeps of the face slider's cycle of 80 steps, and two full turns of the hue's
// cycle of 60.
constexpr int STEPS = 120;

/// Times `step(i)` for each of the steps, and counts the steps that allocate.
template <class Step>
double TimeSteps(benchmark::State& state, int& stepsThatAllocate, Step step) {
  // Each round yields the median of its steps, so a few slow steps don't move the result.
  return MedianOfRounds(state, [&] {
    // Allocated before the first count is taken, so the buffer is not charged to a step.
    std::vector<double> cpu(STEPS);
    // Starting from zero each round leaves the caller with the last round's count, which is why it
    // can be reported out of STEPS.
    stepsThatAllocate = 0;
    for (int i = 0; i < STEPS; ++i) {
      const size_t allocations = AllocationCount();
      const double start = ThreadSeconds();
      step(i);
      cpu[i] = ThreadSeconds() - start;
      // A step counts once however many allocations it makes.
      if (AllocationCount() != allocations) ++stepsThatAllocate;
    }
    return Median(cpu);
  });
}

void FaceSliderDrag(benchmark::State& state) {
  SteppedHost host;
  host.Start();
  Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, "2:0");
  host.OpenScene("RoleMallScene", R"({"from":"1"})");
  const auto mall = [] { return Scenes::FindComponent<RoleMallScene>(); };
  host.StepUntil([&] {
    // The order matters: the scene lookup may still give null, and the later calls go through it.
    return mall() && mall()->IsUiReady() && mall()->GetGRole()->isReady() &&
           !mall()->m_faceVC->GetNode().GetComponent<GRoleFaceViewController>()->m_loadingMask->IsActive();
  });
  host.Wait(1);
  const Ref<GRoleFaceViewController> face = mall()->m_faceVC->GetNode().GetComponent<GRoleFaceViewController>();
  const Ref<GRole> role = mall()->GetGRole();

  // The slider of the face's shape that drives the most bones.
  const std::optional<GRoleShapeSettingTabModel> model = face->m_shapeVC->ConstructShapeVcModel();
  if (!model) return state.SkipWithError("the face has no shape sliders");
  int group = 0, row = 0, bones = 0;
  // The strict comparison keeps the first of equals: counts of 4, 9 and 9 pick the second slider.
  // The group and row found here later choose the tab and the cell.
  for (int g = 0; const auto& [name, sliders] : model->datas) {
    for (int r = 0; r < std::ssize(sliders); ++r) {
      const int count = static_cast<int>(role->face->FaceBone().GetFaceBoneTransforms(sliders[r].scrollName).size());
      if (count > bones) group = g, row = r, bones = count;
    }
    ++g;
  }
  // The cell is looked up only after the panel is shown, its tab is selected and two frames have
  // passed.
  face->m_shapeVC->ShowShapePanel();
  face->m_shapePanel->SelectTab(group);
  host.Step(2);
  const Ref<Slider> slider =
      face->m_shapePanel->SliderCells().at(row)->GetComponent<GRoleShapeSettingCell>()->m_shapeSlider;

  int stepsThatAllocate = 0;
  // Back and forth across the range, a whole step at a time as a finger gives them.
  const double seconds = TimeSteps(state, stepsThatAllocate, [&](int i) {
    // Phases 0 to 39 climb from -60 to 57, and phases 40 to 79 fall from 60 to -57, so the value
    // differs at each step. A new round jumps from 57 back to -60. No frame is stepped here, so
    // only the work done within SetValue is timed.
    const int phase = i % 80;
    slider->SetValue(static_cast<float>(phase < 40 ? -60 + 3 * phase : 180 - 3 * phase));
  });
  AddRow(Format("a step of a drag on the face-shape slider that moves {0} face bones", bones),
         "0.3 ms of CPU, no heap allocation",
         Format("{0:0.000} ms, allocations in {1} of {2} steps", seconds * 1e3, stepsThatAllocate, STEPS),
         seconds <= 0.3e-3 && stepsThatAllocate == 0);
}
BENCHMARK(FaceSliderDrag)->Apply(Rounds<5>);

// Builds just the colour panel on a bare canvas in its own World, without the mall scene or a
// host. The role handed to the panel sits on a node that is made inactive before the component is
// added.
void ColourBoardDrag(benchmark::State& state) {
  World world;
  const Ref<Canvas> canvas = Ui::AddCanvas(nullptr, "Canvas");
  Ref<GRoleColorPanelViewController> panel;
  Node::Assemble("Page", canvas->GetNode(), [&](Node& root) {
    root.AddComponent<Element>()->SetPlace(Ui::BottomBand(520));
    panel = AddColorPanel(root, "Colour");
  });
  const Ref<Node> holder = Node::Create("Role");
  holder->SetActive(false);
  const Ref<GRole> role = holder->AddComponent<GRole>();
  panel->GetNode().SetActive(true);
  Color picked;
  panel->SetupColorPanel(
      role, Gender::Female, {Color::White()}, 1, false, {}, true, [&](const Colors& colors) { picked = colors[0]; },
      [](const Colors&) {}, [](const Colors&) {});
  // The custom button is clicked and one frame run before the board is fetched and dragged.
  panel->CustomBtnClick();
  world.Frame(1.0f / 60);
  const Ref<GRoleColorBoard> board = panel->m_colorBoardVC->m_colorBoard;

  int stepsThatAllocate = 0;
  const double seconds = TimeSteps(state, stepsThatAllocate, [&](int i) {
    // The hue runs from 0 to 59/60 and then wraps to 0, so it never repeats the value before it.
    board->sliderCRGB->SetValue(static_cast<float>(i % 60) / 60);
    // Fetching the pixels belongs to the step, so its time and any allocation count too.
    benchmark::DoNotOptimize(board->Picture()->Bytes().data());
  });
  benchmark::DoNotOptimize(picked);
  AddRow(Format("a step of a drag on the colour board's hue, the {0} x {1} board repainted and its pixels replaced",
                board->TexPixelLength(), board->TexPixelHeight()),
         "1 ms of CPU, no heap allocation",
         Format("{0:0.000} ms, allocations in {1} of {2} steps", seconds * 1e3, stepsThatAllocate, STEPS),
         seconds <= 1e-3 && stepsThatAllocate == 0);
}
BENCHMARK(ColourBoardDrag)->Apply(Rounds<5>);

}  // namespace
}  // namespace Kivo

/*
 * Drives an undo history through the buttons of a step bar and checks what it holds, which buttons
 * it enables and what it reports. The fixture joins a controller to a real step view and turns its
 * three callbacks into strings in one list, so the order of reports across undo, redo and reset
 * can be compared. Each test sets an origin model before it adds edits.
 */
#include "engine/core/format.h"
#include "scenes/mall/grole_step_view_controller.h"
#include "scenes/mall/views/frame_layout.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;

/// A history on the mall's step buttons, whose reports are noted.
class StepHistory : public Standin::HostTest {
protected:
  void SetUp() override {
    Start();
    // Built inactive, as a layout is, so that the hooks find their fields set.
    const Ref<Node> root = Node::Create("Steps");
    root->SetActive(false);
    view = AddStepView(Ui::AddCanvas(root, "Canvas"), "Bar", Ui::At(Ui::Center, {0, 0}, {300, 72}));
    history = root->AddComponent<GRoleStepViewController>();
    history->m_stepView = view;
    root->SetActive(true);
    history->InitStepVC([this](int index) { reports.push_back(Format("undo {0}", index)); },
                        [this](int index) { reports.push_back(Format("redo {0}", index)); },
                        [this](int value) { reports.push_back(Format("reset {0}", value)); });
  }

  static GRoleAvatarModel Model(int part) { return {.dressList = {{.partId = part}}}; }
  static int PartOf(const GRoleAvatarModel& model) { return model.dressList.at(0).partId; }

  /// As a click does: a disabled button does not fire.
  static void Press(const Ref<Button>& button) {
    if (button->IsInteractable()) button->onClick();
  }
  void Undo() const { Press(view->m_prevButton); }
  void Redo() const { Press(view->m_nextButton); }
  void Reset() const { Press(view->m_refreshButton); }

  /// Undo, redo and reset, as the buttons allow them.
  std::vector<bool> Enabled() const {
    return {view->m_prevButton->IsInteractable(), view->m_nextButton->IsInteractable(),
            view->m_refreshButton->IsInteractable()};
  }

  Ref<GRoleStepView> view;
  Ref<GRoleStepViewController> history;
  std::vector<std::string> reports;
};

TEST_F(StepHistory, StartsWithOnlyResetAndMovesThroughItsSteps) {
  history->SetOriginModel(Model(1));
  EXPECT_THAT(Enabled(), ElementsAre(false, false, true));

  // The origin is index 0 and does not count as a step: three edits give indices 1 to 3, and two
  // undos from 3 land on 1, the model with part 2.
  for (const int part : {2, 3, 4}) history->SetNewModel(Model(part));
  EXPECT_THAT(Enabled(), ElementsAre(true, false, true));
  Undo();
  Undo();
  EXPECT_EQ(history->GetCurrentIndex(), 1);
  EXPECT_EQ(PartOf(history->GetCurrentAvatarModel()), 2);
  EXPECT_THAT(Enabled(), ElementsAre(true, true, true));

  // A new edit drops the steps that were undone.
  history->SetNewModel(Model(5));
  // The edit was made at index 1 of 3, so part 5 takes index 2 in place of the two undone steps,
  // and redo has nowhere to go.
  EXPECT_EQ(history->GetStepCount(), 2);
  EXPECT_EQ(history->GetCurrentIndex(), 2);
  EXPECT_EQ(PartOf(history->GetAvatarModel(2)), 5);
  EXPECT_THAT(Enabled(), ElementsAre(true, false, true));

  Undo();
  Undo();
  EXPECT_EQ(PartOf(history->GetCurrentAvatarModel()), 1);
  Redo();
  Reset();
  // Undo and redo report the index they arrive at: 3 to 2 to 1, then after the edit 2 to 1 to 0,
  // and the redo back to 1. Reset reports 0 but leaves the index at 1.
  EXPECT_THAT(reports, ElementsAre("undo 2", "undo 1", "undo 1", "undo 0", "redo 1", "reset 0"));
  EXPECT_EQ(history->GetCurrentIndex(), 1);
}

TEST_F(StepHistory, ANewOriginForgetsEveryStep) {
  history->SetOriginModel(Model(1));
  history->SetNewModel(Model(2));
  history->SetNewModel(Model(3));
  Undo();
  // Set from the middle of the history, with a step left both to undo and to redo, so both
  // directions have something to forget.
  history->SetOriginModel(Model(9));
  EXPECT_EQ(history->GetStepCount(), 0);
  EXPECT_EQ(PartOf(history->GetCurrentAvatarModel()), 9);
  EXPECT_THAT(Enabled(), ElementsAre(false, false, true));
  Undo();  // Disabled: nothing moves.
  EXPECT_THAT(reports, ElementsAre("undo 1"));
  EXPECT_EQ(history->GetCurrentIndex(), 0);
}

}  // namespace
}  // namespace Kivo

/*
 * Drives the scene loader through the host's calls and checks which scenes are open, which one
 * shows, what data they read and when answers come. The fixture registers two scenes whose build
 * adds a Stage node and appends the scene's name to a shared string. That string therefore records
 * builds, while the stage nodes show the present stack. Loads and unloads run as queued jobs over
 * several frames, so the tests step or await before they look.
 */
#include "runtime/scenes/scene_loader.h"

#include "engine/core/error.h"
#include "runtime/scenes/scene_helper.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace testing;

struct Visit {
  int guest = 0;
  VELMOR_FIELDS(guest)
};

class SceneLoading : public Standin::HostTest {
protected:
  void SetUp() override {
    Start();
    for (const char* name : {"A", "B"}) {
      Scenes::Register(name, [this](Scene& scene) {
        Node::Create("Stage");
        built += scene.Name();
      });
    }
  }

  int AskLoad(const std::string& name) { return Ask("SceneLoader.LoadScene", {name, ""}); }
  std::string Unload(const std::string& name) { return Call("SceneLoader.UnloadScene", {name}); }

  /// The open scenes with a stage, in the order of loading; the hidden ones in brackets.
  static std::string Stages() {
    std::string text;
    for (const auto& scene : Scenes::All()) {
      for (const auto& root : scene->Roots()) {
        if (root->Name() == "Stage") text += root->IsActive() ? scene->Name() : "(" + scene->Name() + ")";
      }
    }
    return text;
  }

  std::vector<std::string> Marks() const {
    std::vector<std::string> marks;
    for (const auto& call : performanceSdk.Calls().Matching("mark*")) marks.push_back(call.name + call.ArgumentText());
    return marks;
  }

  std::string built;
};

TEST_F(SceneLoading, StacksScenesAndShowsAnOpenOneAgainWithItsFirstData) {
  EXPECT_FALSE(SceneLoader::GetSceneData<Visit>());
  OpenScene("A", R"({"guest":1})");
  const auto first = SceneLoader::GetSceneData<Visit>();
  OpenScene("B");
  EXPECT_EQ(Stages(), "(A)B");
  EXPECT_FALSE(SceneLoader::GetSceneData<Visit>());

  OpenScene("A", R"({"guest":2})");
  // A is already on top here, so nothing is built or hidden, and the record with guest 1 outlasts
  // both later openings.
  OpenScene("A", R"({"guest":3})");
  EXPECT_EQ(Stages(), "A(B)");
  EXPECT_EQ(built, "AB");
  EXPECT_EQ(SceneLoader::GetSceneData<Visit>(), first);
  EXPECT_EQ(first->guest, 1);

  // The call is accepted at once but the unload takes a frame, so A is still open when B shows
  // again.
  EXPECT_TRUE(Invoke("SceneLoader.UnloadScene", {"A", NewCallback("unload")}));
  EXPECT_EQ(Stages(), "AB") << "the scene below shows before the unload";
  Step();
  EXPECT_EQ(Stages(), "B");
  EXPECT_TRUE(SceneHelper::OnTargetScene("B"));
}

// The data is the host's: what is not the scene's record reads as none, and is logged, rather than throwing out of
// the scene's start.
TEST_F(SceneLoading, DataThatIsNotTheScenesRecordReadsAsNone) {
  for (const char* data : {"7", "[1,2]", R"({"guest":"many"})", R"({"guest":)"}) {
    OpenScene("A", data);
    EXPECT_FALSE(SceneLoader::GetSceneData<Visit>()) << data;
    EXPECT_FALSE(SceneLoader::GetSceneData<Visit>()) << "and so it stays";
    // Two reads of the same bad data leave one line, so the failed parse is remembered for as long
    // as the scene is open.
    EXPECT_THAT(Logged(std::string("the data ") + data + " of A is no"), SizeIs(1)) << data;
    CloseScene("A");
  }
}

TEST_F(SceneLoading, KeysOpenOneSceneSeveralTimes) {
  OpenScene("A#1", "first");
  // The scene's name ends at the first #, so A#2#x builds A, while unloading needs the whole key:
  // plain A matches neither entry.
  OpenScene("A#2#x", "22");
  EXPECT_EQ(Stages(), "(A)A");
  EXPECT_EQ(Unload("A"), "False");
  EXPECT_EQ(Unload("A#1"), "True");
  EXPECT_EQ(Stages(), "A");
  EXPECT_TRUE(SceneHelper::OnTargetScene("A"));
  EXPECT_EQ(*SceneLoader::GetSceneData<int>(), 22);
}

TEST_F(SceneLoading, ASceneReadsItsOwnDataWhileItIsBuilt) {
  OpenScene("A", "old");
  // The data has to be in place before the build callback runs, or this read would find A's "old"
  // or nothing.
  Scenes::Register("Eager", [this](Scene&) { built = *SceneLoader::GetSceneData<std::string>(); });
  OpenScene("Eager", "new");
  EXPECT_EQ(built, "new");
}

TEST_F(SceneLoading, AnswersAfterTwoFramesAndOnlyThenStartsTheNextJob) {
  const int first = AskLoad("A");
  // This load has no callback and still takes its turn between the two asked for by the host.
  SceneLoader::Instance().LoadScene("B");
  const int last = Ask("SceneLoader.UnloadScene", {"A"});
  Step();
  EXPECT_THAT(Answers(first), IsEmpty());
  Step();
  EXPECT_THAT(Answers(first), SizeIs(1));
  EXPECT_EQ(built, "A");

  EXPECT_EQ(Await(last).text, "True");
  EXPECT_EQ(Stages(), "B");
  // The fin mark comes once, ahead of the first load, and the unload of A leaves no mark.
  EXPECT_THAT(Marks(), ElementsAre("markLevelFin[]", R"(markLevelLoad["A",0])", "markLevelLoadCompleted[]",
                                   R"(markLevelLoad["B",0])", "markLevelLoadCompleted[]"));
}

TEST_F(SceneLoading, AnUnknownSceneChangesNothingAndTheQueueGoesOn) {
  AskLoad("A");
  const int unknown = AskLoad("Nowhere#1");
  const int again = AskLoad("A");
  EXPECT_EQ(Await(unknown).text, "False");
  EXPECT_EQ(Await(again).text, "True");
  EXPECT_EQ(Stages(), "A");
  EXPECT_THAT(Marks(), Not(Contains(HasSubstr("Nowhere"))));
}

TEST_F(SceneLoading, ASceneThatCannotBeBuiltGivesWayToTheOneBefore) {
  Tolerate("*no floor");
  Scenes::Register("Ruin", [](Scene&) { throw Error("no floor"); });
  OpenScene("A", "kept");
  // A was hidden for the load, so the failure has to show it again and make its data current.
  EXPECT_EQ(Await(AskLoad("Ruin")).text, "False");
  EXPECT_EQ(Stages(), "A");
  EXPECT_EQ(*SceneLoader::GetSceneData<std::string>(), "kept");
}

TEST_F(SceneLoading, TheLastSceneOfTheStackStays) {
  const std::string startScene = Scenes::Active()->Name();
  EXPECT_EQ(Unload(startScene), "False");
  OpenScene("A");
  EXPECT_EQ(Unload(startScene), "True");

  // Loading through the engine bypasses the loader, whose own stack then holds A alone and refuses
  // to give it up.
  Scenes::Load("B");
  Step();
  EXPECT_EQ(Unload("A"), "False") << "although the engine has two scenes";
  EXPECT_EQ(Stages(), "AB");
}

}  // namespace
}  // namespace Kivo

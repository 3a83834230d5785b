/*
 * Writes short journeys of JSON lines into a temporary folder, reads them back and plays them,
 * then checks the transcript, the pictures and the errors that come out. The fixture holds the
 * folder and the output stream, and the tests of bad steps build on it with one parameter for each
 * mistake. Further tests compare answers directly, run several journeys as a tour, and sort the
 * calls of a journey by scene.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/io/files.h"
#include "engine/io/image.h"
#include "standin/host/journey/player.h"
#include "standin/host/journey/scene_catalogue.h"
#include "standin/host/journey/tour.h"

namespace Standin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Journeys : public testing::Test {
protected:
  // Goes through a real file, so that errors can name it and its line. A second journey of the
  // same name in one test would replace the first.
  Journey Write(const std::string& name, const std::string& steps) const {
    WriteFile(Folder() / (name + ".jsonl"), steps);
    return Journey::Read(Folder() / (name + ".jsonl"));
  }

  const std::filesystem::path& Folder() const { return m_folder.Path(); }

  std::ostringstream output;

private:
  // GoogleTest builds a new fixture for every test, so no test sees the files of another.
  TemporaryFolder m_folder;
};

TEST_F(Journeys, PlayPrintsWhatHappensAndKeepsPictures) {
  // The device step comes first because it is refused once the module has started. The answer to
  // the call is kept under "closed", the name that the next step waits for.
  Play(Write("good", R"({"device": {"width": 90, "height": 160}}
                        {"invoke": "SceneLoader.UnloadScene", "args": ["Nowhere"], "callback": "closed"}
                        {"await": "closed", "equals": "False"}
                        {"screenshot": "empty"})"),
       Folder(), output);

  EXPECT_THAT(output.str(), HasSubstr(R"({"call":"Push.registerType","args":[3842,4]})"));
  EXPECT_THAT(output.str(), HasSubstr(R"({"command":"Gateway.UserSetting_QueryDeviceImageQuality")"));
  EXPECT_THAT(output.str(), HasSubstr(R"({"answer":"SceneLoader.UnloadScene","id":1,"type":3,"text":"False"})"));
  // The picture has the height that the device step asked for.
  EXPECT_EQ(DecodeImage(ReadFile(Folder() / "empty.png").value()).height, 160);
}

struct BadStep {
  const char* step;
  const char* explanation;
};

class BadJourneys : public Journeys, public testing::WithParamInterface<BadStep> {};

TEST_P(BadJourneys, FailAtTheirLine) {
  const std::string steps = std::string("// A comment\n{\"expect\": \"Network.getType\"}\n") + GetParam().step;
  // Reading happens inside the lambda too, so it makes no difference whether a mistake is found
  // while reading the file or while playing it.
  EXPECT_THAT([&] { Play(Write("bad", steps), Folder(), output); },
              ThrowsMessage<JourneyError>(AllOf(HasSubstr("bad.jsonl, line 3: "), HasSubstr(GetParam().explanation))));
}

// Each case pairs a step with a part of the message it must cause. The misspelt "equal" has to be
// refused, since ignoring it would leave the answer unchecked. "24:00" is the first time past the
// end of the day.
const BadStep BAD_STEPS[] = {
    {R"({"wait": )", "parse"},
    {R"({})", "empty"},
    {R"({"dance": 1})", "no step \"dance\""},
    {R"({"ask": "SceneLoader.UnloadScene", "args": ["A"], "equal": "True"})", "takes no \"equal\""},
    {R"({"ask": "SceneLoader.UnloadScene", "args": ["A"], "equals": "True"})", "the answer is \"False\""},
    {R"({"ask": "SceneLoader.UnloadScene", "args": ["A"], "picture": "p"})", "names no picture"},
    {R"({"invoke": "Nobody.Home"})", "refused Nobody.Home"},
    {R"({"expect": "Network.getType", "seconds": 1})", "waited 1 s for Network.getType"},
    {R"({"answer": "CommonUI.showDialog", "with": 1})", "has not asked"},
    {R"({"open": "Nowhere"})", "no scene Nowhere"},
    {R"({"screenshot": "../outside"})", "cannot name a picture"},
    {R"({"device": {"width": 100}})", "before the module starts"},
    {R"({"hour": "24:00"})", "not a time of day"},
    {R"({"hour": "16:5x"})", "not a time of day"},
};
INSTANTIATE_TEST_SUITE_P(, BadJourneys, testing::ValuesIn(BAD_STEPS));

TEST(Answers, FractionsAgreeToAHundredThousandthAndEverythingElseExactly) {
  const std::string box = R"({"animid":100046,"y":1.3755263,"x":0.63690686})";
  EXPECT_TRUE(AnswerAgrees(box, box));
  // Here y is off by 0.0000003 and x by 0.00000041, both well within 0.00001.
  EXPECT_TRUE(AnswerAgrees(R"({"animid":100046,"y":1.375526,"x":0.63690645})", box));
  // Numbers may be written differently as long as their values agree.
  EXPECT_TRUE(AnswerAgrees("[0.0, 2e-3]", "[0, 0.002]"));
  // The first y is 0.0000263 away, which is more than 0.00001. The others differ in something that
  // has to match exactly.
  const std::string differs[] = {
      R"({"animid":100046,"y":1.3755,"x":0.63690686})",           // off by ten thousandths
      R"({"animid":100047,"y":1.3755263,"x":0.63690686})",        // an id off by one
      R"({"y":1.3755263,"animid":100046,"x":0.63690686})",        // members in another order
      R"({"animid":100046,"y":1.3755263,"x":0.63690686,"z":0})",  // one more member
      R"({"animid":"100046","y":1.3755263,"x":0.63690686})",      // a string for a number
      "True",
  };
  for (const std::string& answer : differs) EXPECT_FALSE(AnswerAgrees(answer, box)) << answer;
  // As doubles these two would be the same number, since above 2^53 not every integer can be held.
  // Whole numbers must therefore be compared without going through floating point.
  EXPECT_FALSE(AnswerAgrees("12345678901234567", "12345678901234568"));
  EXPECT_FALSE(AnswerAgrees("0.1", "-0.1"));
}

TEST_F(Journeys, AnErrorThatTheModuleReportsFailsTheStep) {
  // The first line only arranges the failure. It is reported while the second is played, so that
  // is the line the error names.
  const Journey journey = Write("bad", "{\"fail\": \"PerformanceSdk.beignExclude\"}\n{\"pause\": true}");
  EXPECT_THAT([&] { Play(journey, Folder(), output); },
              ThrowsMessage<JourneyError>(HasSubstr("line 2: the module reported")));
}

TEST_F(Journeys, ATourGoesOnAfterAFailureAndShowsEveryPicture) {
  // The unknown step is between two pictures, so the journey fails partway.
  const Journey bad = Write("bad", "{\"screenshot\": \"before\"}\n{\"dance\": 1}\n{\"screenshot\": \"after\"}");
  const Journey good = Write("good", R"({"screenshot": "only"})");
  // Reads the file anew each time, because the second tour writes its sheet to the same place.
  const auto sheetWidth = [&] { return DecodeImage(ReadFile(Folder() / "contact-sheet.png").value()).width; };

  EXPECT_TRUE(Tour({good}, Folder()));
  const int onePicture = sheetWidth();
  // The bad journey goes first, so the good one has to be played after a failure. One failure is
  // enough to make the result false.
  EXPECT_FALSE(Tour({bad, good}, Folder()));
  // The sheet must be about twice as wide as with one picture. A quarter of a picture is allowed
  // for whatever does not grow in proportion.
  EXPECT_NEAR(sheetWidth(), onePicture * 2, onePicture / 4.0);
  EXPECT_THAT(ReadFile(Folder() / "good/transcript.jsonl").value(), HasSubstr("Account.currentUin"));
}

TEST_F(Journeys, TheCatalogueFilesCallsUnderTheSceneThatIsOpen) {
  // The two equal questions become one example and the refused call is left out, so three calls of
  // Room.Spin leave a single entry. The last call comes after the scene is closed and is filed as
  // a general one.
  const SceneCatalogue catalogue({Write("one", R"({"open": "Room", "data": {"id": 7}}
                                                  {"ask": "Room.Spin", "args": [90]}
                                                  {"ask": "Room.Spin", "args": [90]}
                                                  {"invoke": "Room.Spin", "refused": true}
                                                  {"close": "Room"}
                                                  {"invoke": "Network.OnChanged", "args": [1]})")});
  ASSERT_EQ(catalogue.scenes.size(), 1u);
  // The data is kept as compact JSON, without the spaces of the file.
  EXPECT_EQ(catalogue.scenes[0].data, R"({"id":7})");
  EXPECT_THAT(catalogue.scenes[0].calls, testing::ElementsAre(CallExample{"Room.Spin", "[90]", true}));
  EXPECT_THAT(catalogue.generalCalls, testing::ElementsAre(CallExample{"Network.OnChanged", "[1]", false}));
}

}  // namespace
}  // namespace Standin

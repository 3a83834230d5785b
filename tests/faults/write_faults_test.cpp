// Each kind of file that the module keeps, written while the process dies, or while the disk is full. A child process
// runs the module up to the write and then limits the size of every file that it writes, so that the kernel stops it
// at a chosen byte of the write (see docs/testing.md). The next run over the same folders must start, and find each
// file as it was before or as a whole run leaves it: nothing lost, nothing cut short, nothing else left behind.
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "engine/core/device.h"
#include "engine/core/node.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "kit/textures/texture_loader.h"
#include "runtime/config/united_config.h"
#include "scenes/mall/grid/grole_base_grid_view.h"
#include "scenes/mall/role_mall_scene.h"
#include "scenes/room/room_records.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int64_t FRIEND = 20002;

/// What a folder holds: the bytes of each file, by its path inside.
using Tree = std::map<fs::path, std::string>;

Tree ReadTree(const fs::path& folder) {
  Tree tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) tree[fs::relative(entry.path(), folder)] = ReadFile(entry.path()).value_or("");
  }
  return tree;
}

void RestoreTree(const fs::path& folder, const Tree& tree) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  for (const auto& [path, bytes] : tree) WriteFile(folder / path, bytes);
}

/// What reaching the limit does.
enum class Limit { Kills, FillsTheDisk };

/// From here on no file grows past `bytes`. At the limit the kernel either ends the process with SIGXFSZ, in the
/// middle of the write, or refuses the write as a full disk would.
void LimitFiles(rlim_t bytes, Limit limit) {
  std::signal(SIGXFSZ, limit == Limit::Kills ? SIG_DFL : SIG_IGN);
  const rlimit size{bytes, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &size), 0);
}

void LiftLimit() {
  const rlimit size{RLIM_INFINITY, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &size), 0);
}

class Owner : public Component {};

/// Pictures that differ in every pixel, so that their files are as large as their size makes them.
std::string Png(int side, uint8_t seed) {
  std::vector<uint8_t> pixels(size_t{4} * side * side);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 2654435761u >> 13 ^ seed);
  return EncodePng({side, side, std::move(pixels)});
}

class WriteFaults : public PlazaTest, public testing::WithParamInterface<Limit> {
protected:
  /// What one kind of write needs: what a run does to store the files that the writes replace or join, what the next
  /// run does to write them, and what a later run checks. Each runs after Start, in a process of its own.
  struct Scenario {
    std::function<void()> before;
    std::function<void()> write;
    std::function<void()> check;
  };

  static constexpr int POINTS = 5;

  void SetUp() override {
    // The graphics driver's own cache of shaders would be limited too, and is no file of the module's.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    // A small screen, since these runs draw many frames that nobody looks at.
    options.width = 360;
    options.height = 640;
  }

  /// The writes are interrupted at POINTS places spread over the largest file that they write.
  void Interrupt(const Scenario& scenario) {
    const fs::path folder = dataFolder.Path();
    EarlierRun([&] {
      Start();
      scenario.before();
    });
    const Tree before = ReadTree(folder);
    EarlierRun([&] {
      Start();
      scenario.write();
    });
    const Tree whole = ReadTree(folder);
    size_t largest = 0;
    for (const auto& [path, bytes] : whole) {
      if (!before.contains(path) || before.at(path) != bytes) largest = std::max(largest, bytes.size());
    }
    ASSERT_GT(largest, 0u) << "the writes changed nothing";

    for (int point = 0; point < POINTS; ++point) {
      const rlim_t limit = largest * point / POINTS;
      SCOPED_TRACE(testing::Message() << "limited to " << limit << " of " << largest << " bytes");
      RestoreTree(folder, before);
      if (GetParam() == Limit::Kills) {
        const int status = ChildRun([&] {
          Start();
          Settle();
          LimitFiles(limit, Limit::Kills);
          scenario.write();
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the run ended with " << status;
        ExpectEachFileWhole(before, whole);
      } else {
        EarlierRun([&] {
          Start();
          Settle();
          LimitFiles(limit, Limit::FillsTheDisk);
          scenario.write();
          Settle();
          ExpectEachFileWhole(before, whole);
          // The disk has room again: what could not be stored is stored now.
          LiftLimit();
          scenario.write();
        });
      }
      EarlierRun([&] {
        Start();
        scenario.check();
      });
    }
  }

  /// Each file is as it was before the writes or as they leave it, and nothing else is there.
  void ExpectEachFileWhole(const Tree& before, const Tree& whole) {
    const Tree now = ReadTree(dataFolder.Path());
    for (const auto& [path, bytes] : before) {
      // A picture's download that the end of the earlier run cut short is no stored file: the next run starts it again.
      if (path.string().ends_with("_temp")) continue;
      EXPECT_TRUE(now.contains(path)) << path << " is lost";
    }
    for (const auto& [path, bytes] : now) {
      const bool asBefore = before.contains(path) && before.at(path) == bytes;
      const bool asWritten = whole.contains(path) && whole.at(path) == bytes;
      EXPECT_TRUE(asBefore || asWritten) << path << " holds " << bytes.size() << " bytes, and no run wrote those whole";
    }
  }

  // Pictures and the bundles of avatars, by the snapshot scene.

  std::string Shoot(int64_t uid) {
    OpenScene("AvatarShotScene");
    return Await(Ask("AvatarShotBridge.ShotAvatar", {uid, 0})).text;
  }

  // The room's two share cards, each over the one before.

  std::vector<std::string> ShareTheRoom(const std::string& title) {
    OpenScene("RoomLoadingScene");
    EXPECT_EQ(Call("RoomSceneBridge.EnterRoom", {int64_t{10001}, int64_t{20002}, int64_t{7}, 1001, false}), "True");
    Wait(3.5f);
    const auto cards = FromJson<ShareRoomCallbackData>(
        Call("RoomSceneBridge.GetShareCardFromVelmor", {"https://kivo.example/home/invite?id=7", title}));
    return {cards.shareCardWithInfo, cards.shareCardWithoutInfo};
  }

  // The plaza's picture of the user's own character in close-up, for a new state, over the one before. At 600 wide
  // and more its file is the largest that the run writes, so that the limits fall within it.

  std::string ShootOwnCloseUp(int width) {
    OpenPlaza();
    UntilAllLoaded();
    Invoke("StatePlazaNativeBridge.PostState", {std::string()});
    Invoke("StatePlazaNativeBridge.SetAvatarPos", {0.58f, 520.0f});
    Wait(1.2f);
    return Call("StatePlazaNativeBridge.ShotCurrentRole",
                {(dataFolder.Path() / "state.png").string(), width, width * 4 / 3});
  }

  // A save in the mall, with the user's own top at that place among them put on: the avatar's picture and its share
  // picture, and then the poster of the outfit's card, which is the largest file that the run writes, so that the
  // limits fall within it.

  bool SaveAnOutfit(int top) {
    Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, "1:0");
    OpenScene("RoleMallScene", R"({"from":"1"})");
    const auto mall = [] { return Scenes::FindComponent<RoleMallScene>(); };
    StepUntil([&] { return mall() && mall()->IsUiReady() && mall()->GetGRole()->isReady(); }, "the mall");
    Ref<GRoleBasePartViewController> tops;
    for (const auto& tab : mall()->m_DIYVC->Tabs()) {
      if (tab && tab->GetNode().IsActive()) tops = tab;
    }
    std::vector<int> owned;
    for (int index = 0; index < std::ssize(tops->ShownGoods()); ++index) {
      const auto& good = tops->ShownGoods()[index];
      if (!good->isPlaceholder && good->parts.size() == 1 && good->balance > 0) owned.push_back(index);
    }
    if (std::ssize(owned) <= top) return false;
    const Ref<GRoleBaseGridView> grid = tops->GetNode().FindComponent<GRoleBaseGridView>();
    grid->ScrollToCell(owned[top]);
    Wait(1);
    const Rect box = grid->GetCellByIndex(owned[top])->ScreenRect();
    Tap(Standin::Point{box.x + box.width / 2, static_cast<float>(Screen::Current().Height()) - box.y - box.height / 2});
    Wait(2);
    const auto posters = [&] {
      return std::ranges::count_if(Calls("UploadService.upload"), [](const Standin::HostCall& call) {
        return call.arguments[0].AsString().ends_with("_OOTDShot.png");
      });
    };
    const auto earlier = posters();
    Tap("Save");
    // The same time whether or not a full disk keeps the poster from being written, so that the card has loaded the
    // same poses by the end, and downloaded the same bundles.
    Wait(12);
    CloseScene("RoleMallScene");
    return posters() > earlier;
  }

  // Textures by URL, from the CDN.

  std::shared_ptr<Texture> LoadTexture(const std::string& name, uint8_t seed) {
    const std::string url = servers.cdn.Publish(name, Png(96, seed));
    std::optional<std::shared_ptr<Texture>> answer;
    TextureLoader::LoadTexture(Node::Create("Owner")->AddComponent<Owner>(), url,
                               [&](const auto& texture) { answer = texture; });
    StepUntil([&] { return answer.has_value(); }, "the loader's answer", 5);
    return *answer;
  }

  // Remote configuration, which the host describes by its hash.

  std::vector<int> FetchConfig(size_t count) {
    servers.cdn.Publish("/config/sizes.json", ToJson(std::vector<int>(count, 7)));
    std::optional<std::vector<int>> answer;
    UnitedConfig::Download<std::vector<int>>("sizes", [&](const auto& value) { answer = value; }, {});
    StepUntil([&] { return answer.has_value(); }, "the configuration", 5);
    return *answer;
  }
};

std::string Table(char letter) { return std::string(100'000, letter); }

TEST_P(WriteFaults, Preferences) {
  Interrupt({
      .before =
          [this] {
            Preferences::SetInt("coins", 7);
            Preferences::SetString("table", Table('a'));
            Pause(true);
          },
      .write =
          [this] {
            Preferences::SetInt("coins", 8);
            Preferences::SetString("table", Table('b'));
            Pause(true);
            Pause(false);
          },
      .check =
          [] {
            const auto stored = std::pair(Preferences::GetInt("coins"), Preferences::GetString("table"));
            EXPECT_TRUE(stored == std::pair(7, Table('a')) || stored == std::pair(8, Table('b')));
          },
  });
}

TEST_P(WriteFaults, BundlesOfANewAvatarAndItsPicture) {
  Interrupt({
      .before = [this] { EXPECT_NE(Shoot(FRIEND), ""); },
      .write = [this] { Shoot(0); },
      .check =
          [this] {
            const size_t downloads = Downloads().size();
            const std::string path = Shoot(FRIEND);
            EXPECT_NE(path, "");
            // The friend's parts were all in the cache.
            EXPECT_THAT(Downloads(), SizeIs(downloads));
            EXPECT_NO_THROW(DecodeImage(ReadFile(path).value_or("")));
            EXPECT_NE(Shoot(0), "");
          },
  });
}

TEST_P(WriteFaults, APictureOverAnOlderOne) {
  Interrupt({
      .before =
          [this] {
            EXPECT_NE(Shoot(FRIEND), "");
            EXPECT_NE(Shoot(0), "");
          },
      .write = [this] { Shoot(FRIEND); },
      .check =
          [this] {
            const std::string path = dataFolder.Path() / "0_ShotAvatar.png";
            EXPECT_NO_THROW(DecodeImage(ReadFile(path).value_or("")));
            EXPECT_EQ(Shoot(FRIEND), path);
          },
  });
}

TEST_P(WriteFaults, TheRoomsShareCards) {
  Interrupt({
      .before = [this] { EXPECT_THAT(ShareTheRoom("我们的小窝"), Each(Not(IsEmpty()))); },
      .write = [this] { ShareTheRoom("新的小窝"); },
      .check =
          [this] {
            for (const char* card : {"RoomShareCardWithInfo.png", "RoomShareCardWithoutInfo.png"}) {
              EXPECT_NO_THROW(DecodeImage(ReadFile(dataFolder.Path() / card).value_or(""))) << card;
            }
          },
  });
}

TEST_P(WriteFaults, ThePlazasPictureOfANewState) {
  Interrupt({
      .before = [this] { EXPECT_EQ(ShootOwnCloseUp(600), "True"); },
      .write = [this] { ShootOwnCloseUp(640); },
      .check =
          [this] {
            const Image picture = DecodeImage(ReadFile(dataFolder.Path() / "state.png").value_or(""));
            EXPECT_TRUE(picture.width == 600 || picture.width == 640) << picture.width;
            EXPECT_EQ(ShootOwnCloseUp(600), "True");
          },
  });
}

TEST_P(WriteFaults, TheTextureCache) {
  Interrupt({
      .before = [this] { EXPECT_NE(LoadTexture("/old.png", 1), nullptr); },
      .write = [this] { LoadTexture("/new.png", 2); },
      .check =
          [this] {
            EXPECT_NE(LoadTexture("/old.png", 1), nullptr);
            EXPECT_NE(LoadTexture("/new.png", 2), nullptr);
            EXPECT_THAT(Downloads("/old.png"), SizeIs(0)) << "the cached picture was downloaded again";
          },
  });
}

TEST_P(WriteFaults, ThePlazasFirstPage) {
  Interrupt({
      .before =
          [this] {
            OpenPlaza();
            UntilAllLoaded();
          },
      .write =
          [this] {
            Friends()[0].mutable_profile()->set_nickname("林小满 again");
            OpenPlaza();
            UntilAllLoaded();
          },
      .check =
          [this] {
            faults.Hold("Gateway.State_*");
            OpenPlaza();
            EXPECT_THAT(Plaza()->PlayerDict(), SizeIs(7));
            EXPECT_EQ(Player(USER)->GetUserName(), "我");
          },
  });
}

TEST_P(WriteFaults, RemoteConfiguration) {
  Interrupt({
      .before = [this] { EXPECT_THAT(FetchConfig(10), SizeIs(10)); },
      .write = [this] { FetchConfig(20'000); },
      .check =
          [this] {
            EXPECT_THAT(FetchConfig(10), SizeIs(10));
            EXPECT_THAT(Downloads("/config/*"), SizeIs(0));
            EXPECT_THAT(FetchConfig(20'000), SizeIs(20'000));
          },
  });
}

TEST_P(WriteFaults, TheMallsSaveAndTheOutfitsPoster) {
  Interrupt({
      // The second top and the poses are cached, so that the card's poster is the largest file that the save writes.
      .before =
          [this] {
            EXPECT_TRUE(SaveAnOutfit(1));
            EXPECT_TRUE(SaveAnOutfit(0));
          },
      .write = [this] { SaveAnOutfit(1); },
      .check =
          [this] {
            std::vector<std::string> pictures{"roleShot.png", "roleShareShot.png"};
            // Each outfit's poster is a file of its own.
            for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
              const std::string name = entry.path().filename().string();
              if (name.starts_with("10001_") && name.ends_with("_OOTDShot.png")) pictures.push_back(name);
            }
            EXPECT_EQ(pictures.size(), 4u) << "a poster for each of the two outfits";
            for (const std::string& picture : pictures) {
              EXPECT_NO_THROW(DecodeImage(ReadFile(dataFolder.Path() / picture).value_or(""))) << picture;
            }
            EXPECT_TRUE(SaveAnOutfit(0));
          },
  });
}

using ChildRuns = Standin::HostTest;

// Once one run of a test has failed, each later child inherits that failure: it must still be judged on its own.
TEST_F(ChildRuns, AnswerOnlyForTheirOwnFailures) {
  const int status = ChildRun([&] {
    ADD_FAILURE() << "A failure made on purpose, in a child whose parent expects it";
    _exit(ChildRun([] {}) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  });
  EXPECT_EQ(status, 0) << "a run that asserted nothing failed";
}

INSTANTIATE_TEST_SUITE_P(, WriteFaults, testing::Values(Limit::Kills, Limit::FillsTheDisk),
                         [](const auto& limit) { return limit.param == Limit::Kills ? "Killed" : "DiskFull"; });

}  // namespace
}  // namespace Kivo

// The cache of the first page: the file holds the bytes that the server sent, a later first page replaces it whole,
// one writer at a time, and a plaza that ends while the file is being written waits for it.
#include "engine/io/files.h"
#include "standin/servers/avatar_server.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

using naxel::kivo::state::BatchGetFriendStateReq;
using naxel::kivo::state::BatchGetFriendStateRsp;
using testing::ElementsAre;
using testing::SizeIs;

class CacheWriter : public PlazaTest {
protected:
  /// Answers the pages as the server does, and keeps each reply's bytes.
  void KeepReplies() {
    servers.gateway.On<BatchGetFriendStateReq>(
        "Gateway.State_BatchGetFriendState", [this](const BatchGetFriendStateReq& request) {
          BatchGetFriendStateRsp reply;
          for (const std::string& text : request.uids()) {
            const uint64_t uid = std::stoull(text);
            AvatarState& record = *reply.add_states() =
                uid == USER ? servers.states->OwnRecordOf(USER) : *servers.states->FindFriend(uid);
            *record.mutable_avatar() = servers.avatars->AvatarOf(uid);
          }
          replies.push_back(reply.SerializeAsString());
          return reply;
        });
  }

  /// What the data folder holds beside the cache file's own name: a temporary file left behind.
  static std::vector<std::string> CacheFiles() {
    std::vector<std::string> names;
    const std::filesystem::path cache = StatePlazaNetPersp::CachePath();
    for (const auto& entry : std::filesystem::directory_iterator(cache.parent_path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(cache.filename().string())) names.push_back(name);
    }
    return names;
  }

  std::vector<std::string> replies;
};

TEST_F(CacheWriter, HoldsTheFirstPageAsTheServerSentIt) {
  Start();
  KeepReplies();
  OpenPlaza();
  UntilAllLoaded();
  ASSERT_THAT(replies, SizeIs(2));
  // The scene has changed its records since; the file has the bytes of the reply.
  EXPECT_EQ(ReadFile(StatePlazaNetPersp::CachePath()), replies[0]);
  EXPECT_THAT(CacheFiles(), ElementsAre("state"));
}

TEST_F(CacheWriter, ALaterFirstPageReplacesTheFileWhole) {
  Start();
  KeepReplies();
  OpenPlaza();
  UntilAllLoaded();
  servers.states->OwnRecordOf(USER).mutable_state_info()->set_content("新的一天");
  // The refresh of every 300 s asks for the pages again, the user's own first.
  Wait(300);
  UntilAllLoaded();
  ASSERT_THAT(replies, SizeIs(4));
  ASSERT_NE(replies[2], replies[0]);
  EXPECT_EQ(ReadFile(StatePlazaNetPersp::CachePath()), replies[2]);
  EXPECT_THAT(CacheFiles(), ElementsAre("state"));
}

TEST_F(CacheWriter, OneWriterAtATimeSoTheLastBytesWrittenAreWhatTheFileHolds) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  // Bytes that take a while to write, and then a few, in one frame: the few wait for the many.
  const std::string many(16 << 20, 'a');
  const std::string few = "few";
  Plaza()->netBridge->WriteCache(many);
  Plaza()->netBridge->WriteCache(few);
  Step();
  // Its size only, which says which of the two it holds without printing the many.
  EXPECT_EQ(ReadFile(StatePlazaNetPersp::CachePath()).value_or("").size(), few.size());
  EXPECT_THAT(CacheFiles(), ElementsAre("state"));
}

/// Ends the plaza in the frame in which the first page's records come, while its cache file is being written.
class EndWithTheFirstPage : public Component {
protected:
  void OnFrame() override {
    if (!StatePlazaPersp::Instance->PlayerDict().empty()) StatePlazaPersp::Instance->GetNode().Destroy();
  }
};

TEST_F(CacheWriter, APlazaEndedWhileTheFileIsWrittenWaitsForIt) {
  Start();
  KeepReplies();
  faults.Hold("Gateway.State_BatchGetFriendState");
  OpenScene(SCENE);
  Step(3);
  Plaza()->GetNode().AddComponent<EndWithTheFirstPage>();
  faults.Restore("Gateway.State_BatchGetFriendState");
  StepUntil([] { return !Plaza(); }, "the plaza's end");
  Step(3);
  // The second page was asked for in that frame too; its answer finds no plaza.
  ASSERT_THAT(replies, SizeIs(2));
  EXPECT_EQ(ReadFile(StatePlazaNetPersp::CachePath()), replies[0]);
  EXPECT_THAT(CacheFiles(), ElementsAre("state"));
  CloseScene(SCENE);
  Step(3);
}

}  // namespace
}  // namespace Kivo

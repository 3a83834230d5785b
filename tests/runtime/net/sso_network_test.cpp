/*
 * Checks network requests that go out through the host as bytes and come back as parsed messages.
 * The fixture's gateway replies with the uid it was sent plus one, and each delivery is recorded
 * as a line of text with the result, the uid and the kind of thread it came on. Tests either use
 * that gateway or replace the host's send method to answer badly, late, twice or not at all.
 * Deliveries are read after a frame has been stepped, and reading them empties the record.
 */
#include "runtime/net/sso_network.h"

#include <random>

#include "engine/core/thread.h"
#include "kivo/msg_proto/s2c_msg.pb.h"
#include "runtime/dispatch/native_handler.h"
#include "runtime/net/base_network.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

/// Any message serves as both request and reply.
using Message = naxel::kivo::msg_proto::MissionCompleteEvent;

constexpr const char* COMMAND = "Gateway.Test_Next";

Message WithUid(uint64_t uid) {
  Message message;
  message.set_uid(uid);
  return message;
}

// The code is 7 even on success, so a test sees that it is passed on and not derived from the
// flag; the null message is delivered as an empty string.
Java::Object Response(bool success, Java::Value data) {
  return Java::LocalObject().Field("success", success).Field("code", 7).Field("message", nullptr).Field("data", data);
}

class Requests : public Standin::HostTest {
protected:
  void SetUp() override {
    Start();
    Step(2);
    // A reply that differs from its request proves the round trip: 41 comes back as 42, and an
    // untouched message would show 0.
    servers.gateway.On<Message>(COMMAND, [](const Message& request) { return WithUid(request.uid() + 1); });
  }

  void Send(uint64_t uid = 1, const std::string& command = COMMAND) {
    SSONetwork::SendRequest<Message>(
        command, WithUid(uid), false, 1234,
        [this](bool success, int32_t code, const std::string& message, const Message& reply) {
          m_deliveries.push_back(Format("{0} {1} '{2}' uid {3} on {4}", success, code, message, reply.uid(),
                                        IsMainThread() ? "main" : "pool"));
          // Whichever thread sends, the callback must stay off the handler's thread, on which the
          // host itself is called.
          EXPECT_NE(ThisThreadId(), NativeHandler::ThreadId());
        });
  }

  /// Sends one request to a host that does this with its callback, and returns what is delivered.
  std::vector<std::string> SendTo(const std::function<void(Java::Object)>& host) {
    // Replaces the host's method for the rest of the test, so later sends no longer reach the
    // gateway unless it is defined anew.
    java->Class("cn.vexapp.ruvex.velmor.bridge.net.SSONetwork")
        .Method("sendRequest", [host](Java::Object, Java::Object callback) {
          EXPECT_EQ(ThisThreadId(), NativeHandler::ThreadId());
          host(callback);
        });
    Send();
    return Deliveries();
  }

  std::vector<std::string> Deliveries() {
    // Replies to the main thread wait for its next frame. The exchange then empties the record, so
    // each call returns only what is new.
    Step();
    return std::exchange(m_deliveries, {});
  }

  std::vector<std::string> m_deliveries;
};

TEST_F(Requests, BareBytesGoOutAndTheReplyComesBackOnTheSendersSide) {
  Send(41);
  const Standin::Command command = Commands(COMMAND).at(0);
  EXPECT_EQ(command.body, WithUid(41).SerializeAsString());
  EXPECT_FALSE(command.withoutLogin);
  EXPECT_EQ(command.timeout, 1234);
  // The host has already received the command, but nothing may be delivered to the main thread
  // within the frame that sent it.
  EXPECT_THAT(m_deliveries, IsEmpty());
  EXPECT_THAT(Deliveries(), ElementsAre("True 0 '' uid 42 on main"));

  RunInBackground([this] { Send(); });
  EXPECT_THAT(Deliveries(), ElementsAre("True 0 '' uid 2 on pool"));
  // A sender on the handler's thread gets its reply on the pool, as a background thread does.
  NativeHandler::Post([this] { Send(); });
  EXPECT_THAT(Deliveries(), ElementsAre("True 0 '' uid 2 on pool"));
}

TEST_F(Requests, BodyAndCallbackMayBeAbsent) {
  // A null body is sent as empty bytes, and the reply to a request without a callback is dropped
  // quietly.
  SSONetwork::SendRequest<Message>(COMMAND, nullptr, true, SSONetwork::TIMEOUT_MS, nullptr);
  Step();
  EXPECT_THAT(Commands(COMMAND), ElementsAre(Field(&Standin::Command::body, "")));
}

TEST_F(Requests, RepliesComeInTheOrderInWhichTheHostAnswers) {
  servers.gateway.On<Message>("Gateway.Test_Slow", [](const Message& request) { return request; });
  // Holds back the request sent first, so the second overtakes it; nothing in between may put the
  // replies back into sending order.
  faults.Hold("Gateway.Test_Slow");
  Send(100, "Gateway.Test_Slow");
  Send(1);
  Wait(40);
  EXPECT_THAT(Deliveries(), ElementsAre(HasSubstr("uid 2 ")));
  faults.Restore();
  EXPECT_THAT(Deliveries(), ElementsAre(HasSubstr("uid 100 ")));
}

TEST_F(Requests, BytesAreParsedOnlyOnSuccessAndAsFarAsTheyGo) {
  const auto answer = [this](bool success, Java::Value data) {
    return SendTo([=](Java::Object callback) { callback.Call("onResult", Response(success, data)); });
  };
  const std::string valid = WithUid(5).SerializeAsString();
  const std::string complaint = "failed parse protobuffer, type: Naxel.Kivo.MsgProto.MissionCompleteEvent, exception: ";

  // The bytes hold uid 5, but a failed response is never parsed, so the reply is an empty message
  // with uid 0.
  EXPECT_THAT(answer(false, Java::Bytes{valid}), ElementsAre("False 7 '' uid 0 on main"));
  EXPECT_THAT(answer(true, Java::Bytes{}), ElementsAre("True 7 '' uid 0 on main"));
  EXPECT_THAT(answer(true, nullptr), ElementsAre("True 7 '' uid 0 on main"));
  EXPECT_THAT(Logged(complaint), IsEmpty());

  // The two added bytes cannot be read to their end. The uid parsed before them is kept and the
  // request still counts as a success; only a log line tells of the damage.
  EXPECT_THAT(answer(true, Java::Bytes{valid + "\x2a\x7f"}), ElementsAre("True 7 '' uid 5 on main"));
  EXPECT_EQ(Logged(complaint).size(), 1);

  // The fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(1);
  // Tries lengths 0 to 59, shuffled each time. Only the start of the delivery is compared, since
  // noise may happen to set the uid.
  for (std::string noise; noise.size() < 60; noise += static_cast<char>(random())) {
    std::ranges::shuffle(noise, random);
    EXPECT_THAT(answer(true, Java::Bytes{noise}), ElementsAre(testing::StartsWith("True 7")));
  }
}

TEST_F(Requests, AFailingHostIsDeliveredAsOneFailure) {
  const Java::Exception offline("java.lang.IllegalStateException: offline");
  const Java::Object success = Response(true, Java::Bytes{});
  Java::Object kept;

  // An exception from the host becomes a failure with code -10001 and the exception's text,
  // delivered in the next frame like any reply.
  EXPECT_THAT(SendTo([&](Java::Object callback) {
                kept = callback;
                throw offline;
              }),
              ElementsAre("False -10001 'java.lang.IllegalStateException: offline' uid 0 on main"));
  EXPECT_THAT(Logged("offline"), ElementsAre(Field(&Standin::LogLine::level, 'e')));
  // The request was already settled by the exception, so an answer through the kept callback must
  // not deliver it a second time.
  kept.Call("onResult", success);
  EXPECT_THAT(Deliveries(), IsEmpty());

  // With the order turned round the answer wins, and the exception after it adds no second
  // delivery.
  EXPECT_THAT(SendTo([&](Java::Object callback) {
                callback.Call("onResult", success);
                throw offline;
              }),
              ElementsAre("True 7 '' uid 0 on main"));

  // A null response cannot be read, and the exception this raises is delivered as a failure, so
  // the sender is not left waiting.
  EXPECT_THAT(SendTo([](Java::Object callback) { callback.Call("onResult", nullptr); }),
              ElementsAre(AllOf(HasSubstr("False -10001"), HasSubstr("NullPointerException"))));
}

TEST_F(Requests, TheSimpleFormRunsOneOfItsCallbacksOnTheMainThread) {
  const auto note = [this](const std::string& text) {
    m_deliveries.push_back(Format("{0} {1}", text, IsMainThread()));
  };
  const auto send = [note] {
    BaseNetwork::SendRequest<Message>(
        COMMAND, WithUid(1), [note](const Message& reply) { note(Format("uid {0}", reply.uid())); },
        [note](int32_t code, const std::string& message) { note(Format("{0} {1}", code, message)); });
  };

  // Sent from a background thread, yet the callback reports the main thread, unlike the full form,
  // which answers a background sender on the pool.
  RunInBackground(send);
  EXPECT_THAT(Deliveries(), ElementsAre("uid 2 True"));
  EXPECT_TRUE(Commands(COMMAND).at(0).withoutLogin);
  EXPECT_EQ(Commands(COMMAND).at(0).timeout, 30000);
  EXPECT_EQ(Logged("Naxel.Kivo.MsgProto.MissionCompleteEvent Success\n").size(), 1);

  // Takes the place of the handler set up by the fixture; the refusal's code and text must reach
  // the failure callback unchanged.
  servers.gateway.OnBytes(COMMAND, [](const std::string&) -> std::string { throw Standin::Refusal{-3, "busy"}; });
  send();
  EXPECT_THAT(Deliveries(), ElementsAre("-3 busy True"));
  EXPECT_EQ(Logged("Naxel.Kivo.MsgProto.MissionCompleteEvent Fail -3 busy").size(), 1);
}

TEST_F(Requests, StoppingWithRequestsInFlightDeliversNothing) {
  for (int i = 0; i < 50; ++i) Send();
  Stop();
  Exchange();
  // Read directly and not through Deliveries(), which would step another frame after the stop.
  EXPECT_THAT(m_deliveries, IsEmpty());
}

}  // namespace
}  // namespace Kivo

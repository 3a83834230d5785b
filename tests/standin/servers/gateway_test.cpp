#include <gtest/gtest.h>

#include "kivo/usersetting/usersetting.pb.h"
#include "standin/servers/device_quality.h"

namespace Standin {
namespace {

using namespace naxel::kivo::usersetting;

Command QualityQuery(const std::string& memoryMb) {
  QueryDeviceImageQualityReq request;
  request.set_system_memory_size(memoryMb);
  return {"Gateway.UserSetting_QueryDeviceImageQuality", request.SerializeAsString()};
}

TEST(Gateway, AnswersFailsOrCorrupts) {
  Gateway gateway;
  ServeDeviceQuality(gateway);
  QueryDeviceImageQualityRsp verdict;

  ASSERT_TRUE(verdict.ParseFromString(gateway.Answer(QualityQuery("4096")).body));
  EXPECT_EQ(verdict.image_quality(), EINMAGE_QUALITY_TYPE_STANDARD);

  const Reply corrupt = gateway.Answer(QualityQuery("4096"), Fault::Corrupt);
  EXPECT_TRUE(corrupt.success);
  EXPECT_FALSE(verdict.ParseFromString(corrupt.body));

  EXPECT_FALSE(gateway.Answer(QualityQuery("4096"), Fault::Fail).success);
  EXPECT_EQ(gateway.Answer({"Gateway.Nobody_Home"}).code, Gateway::CODE_NOT_FOUND);
  // The cut body from above serves again, now as a request that does not parse.
  EXPECT_EQ(gateway.Answer({QualityQuery("").name, corrupt.body}).code, Gateway::CODE_BAD_REQUEST);
}

TEST(Faults, TheNewestRuleHoldsUntilItIsUsedUpOrRestored) {
  Faults faults;
  faults.Hold("Gateway.*");
  faults.Fail("Gateway.Save", 1);

  // A pattern without a star fits the whole name only, so the longer name falls through to the
  // older rule.
  EXPECT_EQ(faults.Take("Gateway.SaveMore"), Fault::Hold);
  EXPECT_EQ(faults.Take("Gateway.Save"), Fault::Fail);
  EXPECT_EQ(faults.Take("Gateway.Save"), Fault::Hold);
  EXPECT_EQ(faults.Take("/file"), Fault::None);

  faults.Restore("Gateway.*");
  EXPECT_EQ(faults.Take("Gateway.Save"), Fault::None);
}

}  // namespace
}  // namespace Standin

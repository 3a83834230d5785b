/*
 * Uses protobuf reflection to check rules of the schemas that no single message would show. One
 * test walks a whole schema file for fields with a validation rule; the other compares the numbers
 * of enum values with the numbers of the fields that hold the matching message.
 */
#include <gmock/gmock.h>

#include "get_resource_service/getresource.pb.h"
#include "kivo/msg_proto/s2c_msg.pb.h"

namespace {

using namespace naxel::kivo;
using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;

/// Without 0, which stands for none.
std::vector<int> ValueNumbers(const EnumDescriptor& enumeration) {
  std::vector<int> numbers;
  // The first value is skipped by position, not by number, so this relies on the zero value being
  // declared first.
  for (int i = 1; i < enumeration.value_count(); ++i) numbers.push_back(enumeration.value(i)->number());
  return numbers;
}

std::vector<int> SubMessageNumbers(const Descriptor& message) {
  std::vector<int> numbers;
  for (int i = 0; i < message.field_count(); ++i) {
    // message_type() is null for scalar fields, so a kind field such as an enum is left out of the
    // list.
    if (message.field(i)->message_type()) numbers.push_back(message.field(i)->number());
  }
  return numbers;
}

TEST(Descriptors, NineFieldsOfTheResourceServiceCarryTheContentRule) {
  const auto& file = *avatares::Resource::descriptor()->file();
  std::vector<std::string> carriers;
  for (int i = 0; i < file.message_type_count(); ++i) {
    const Descriptor& message = *file.message_type(i);
    for (int j = 0; j < message.field_count(); ++j) {
      const auto& options = message.field(j)->options();
      if (!options.GetExtension(validate::rules).string().morvstr()) continue;
      carriers.push_back(message.name() + "." + message.field(j)->name());
      // All the options of the field are serialized, so a second option beside the rule would fail
      // here too.
      EXPECT_EQ(options.SerializeAsString(), "\xFA\x42\x05\x72\x03\xF0\x01\x01");
    }
  }
  // The order is that of declaration, first of the messages and then of the fields in each.
  EXPECT_THAT(carriers,
              testing::ElementsAre("GetSequenceReq.client_version", "Table.resource_describe", "Table.shield_part",
                                   "Table.replace_color", "ResourceReq.client_version", "ResourceRsp.cdn_url",
                                   "ResourceRsp.base_dir", "ResourceRsp.client_plat", "Resource.velmor_url"));
}

TEST(Descriptors, PushKindsAreTheNumbersOfTheFieldsThatHoldThem) {
  using namespace msg_proto;
  EXPECT_EQ(ValueNumbers(*S2CMsgSubType_descriptor()), SubMessageNumbers(*S2CEventBody::descriptor()));
  EXPECT_EQ(ValueNumbers(*UserChangeEvent::Change_descriptor()), SubMessageNumbers(*UserChangeEvent::descriptor()));
  // The lists above compare numbers alone and would still match if two names were swapped, so two
  // kinds are also pinned by name.
  EXPECT_EQ(int{S2C_USER_CHANGE}, int{S2CEventBody::kUserchangeEventFieldNumber});
  EXPECT_EQ(int{S2C_MISSION_COMPLETE}, int{S2CEventBody::kMissionCompleteEventFieldNumber});
}

}  // namespace

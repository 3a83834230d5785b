// The host's fixture, with ways to publish small tables and bundles of a test's own.
#pragma once

#include "avatar/assets/config_manager.h"
#include "engine/io/json.h"
#include "standin/servers/avatar_server.h"
#include "tests/support/host_test.h"

namespace Kivo {

class AssetsTest : public Standin::HostTest {
protected:
  /// Ids that the built-in tables do not have.
  static constexpr int NEW_PART = 777;
  static constexpr int UNKNOWN_ID = 999;
  static constexpr char CONFIG_PATH[] = "/update/config.json";

  static GConfigManager& Tables() { return GConfigManager::Instance(); }
  avatares::ResourceRsp& ServedResources() { return servers.catalogue->resources; }

  /// Has the servers offer a newer resource table, with this role configuration.
  void PublishUpdate(const GRoleMallConfig& mall = {.parts = {{.part_id = NEW_PART}}}) {
    avatares::ResourceRsp& table = ServedResources();
    table.set_resource_upadte_seq(table.resource_upadte_seq() + 1);
    table.set_avatar_conf_url_seq(table.avatar_conf_url_seq() + 1);
    table.set_avatar_conf_url(servers.cdn.Publish(CONFIG_PATH, ToJson(GRoleConfig{mall})));
  }

  /// Lists a resource in the servers' table, in place of any with that key. Returns its path on the CDN.
  std::string ListResource(int64_t key, const std::string& name) {
    avatares::Resource& resource = *ServedResources().add_res_infos();
    resource.set_resource_id(key);
    resource.set_velmor_url(name);
    return "/ue-resource/Android/" + name;
  }

  void AwaitUpdate() {
    StepUntil([] { return Tables().GetIsUpdateDone(); }, "the end of the update", 1);
    Step(2);  // The goods come beside it.
  }

  void StartAndUpdate() {
    Start();
    AwaitUpdate();
  }
};

}  // namespace Kivo

/*
 * Loads the sample tables once, when the catalogue is made, and answers the resource and goods
 * commands from them. A table that cannot be read or parsed throws, so a half-filled catalogue
 * never exists. The handlers refer to this object, which must therefore outlive their use.
 */
#include "standin/servers/catalogue.h"

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace Standin {
namespace {

using namespace naxel::kivo::avatares;
using namespace naxel::kivo::useravatar;

std::string ReadTable(const char* name) {
  const auto path = std::filesystem::path(KIVO_SAMPLE_TABLES) / name;
  if (auto text = Velmor::ReadFile(path)) return *text;
  throw std::runtime_error("cannot read " + path.string());
}

template <class Message>
Message ReadMessage(const char* name) {
  const auto bytes = Velmor::FromBase64(ReadTable(name));
  // Bad base64 and bytes that do not parse end in the same error.
  if (Message message; bytes && message.ParseFromString(*bytes)) return message;
  throw std::runtime_error(std::string(name) + " is damaged");
}

}  // namespace

Catalogue::Catalogue(Gateway& gateway, const Cdn& cdn)
    : resources(ReadMessage<ResourceRsp>("resources.base64")),
      goods(ReadMessage<SyncGoodsListRsp>("goods.base64")),
      bag(ReadMessage<GetBagRsp>("bag.base64")),
      mall(Velmor::FromJson<Kivo::GRoleConfig>(ReadTable("role_config.json")).mall) {
  resources.set_cdn_url(cdn.Url());
  // The table's own value goes in and is overwritten by the full address, so this must run only
  // once.
  resources.set_avatar_conf_url(cdn.Url(resources.avatar_conf_url()));

  gateway.On<ResourceReq>("Gateway.AvatarResRead_GetResource", [this](const auto&) { return resources; });

  gateway.On<GetSequenceReq>("Gateway.AvatarResRead_GetSequence", [this](const auto&) {
    GetSequenceRsp reply;
    reply.set_resource_upadte_seq(resources.resource_upadte_seq());
    reply.set_avatar_conf_url_seq(resources.avatar_conf_url_seq());
    return reply;
  });

  gateway.On<SyncGoodsListReq>("Gateway.GoodsSvc_SyncGoodsList", [this](const auto& request) {
    SyncGoodsListRsp reply = goods;
    reply.set_req_ver(request.req_ver());
    // Only an equal version saves sending the goods; a client with any other, even a higher one,
    // gets the whole list.
    if (request.req_ver() == goods.lst_ver()) reply.clear_goods();
    return reply;
  });
}

}  // namespace Standin

// An uploaded file is served by the CDN from then on, under its key.
#include "engine/io/files.h"
#include "standin/host/modules/modules.h"

namespace Standin {

void DefineUploadService(Host& host) {
  using std::string;
  const auto upload = [&cdn = host.servers.cdn](const string& path, const string& key, const Callback& answer) {
    const std::optional<string> content = ReadFile(path);
    answer(content ? cdn.Publish("/" + key, *content) : string());
  };
  host.modules.Define("UploadService.upload", upload);
  host.modules.Define("UploadService.uploadShareImage",
                      [upload](const string& path, const string& key, int64_t /*version*/, const Callback& answer) {
                        upload(path, key, answer);
                      });
}

}  // namespace Standin

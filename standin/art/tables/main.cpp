// kivo-tables FOLDER: writes the sample content's tables, which the module embeds as its built-in defaults.

#include <iostream>

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "standin/art/manifest/mascot_face.h"
#include "standin/art/tables/tables.h"

// The handler belongs to the whole function, so a wrong argument count and a failed write both end
// as a message and exit status 1.
int main(int argc, char** argv) try {
  using namespace Standin::Art;
  using namespace Velmor;
  if (argc != 2) throw std::invalid_argument("usage: kivo-tables FOLDER");
  const std::filesystem::path folder = argv[1];
  // This table and the goods are binary protobuf messages, hence the Base64. Files written before
  // a later step throws stay in the folder.
  WriteFile(folder / "resources.base64", ToBase64(ResourceTableBytes()));
  WriteFile(folder / "role_config.json", RoleConfigText());
  WriteFile(folder / "face_config.json", FaceConfigText());
  WriteFile(folder / "goods.base64", ToBase64(GoodsListBytes()));
  WriteFile(folder / "femaleBSData.txt", MascotFaceTable());
  WriteFile(folder / "F_Json.json", MascotShapeTables());
  WriteFile(folder / "face_capture.json", MascotFaceRecording());
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

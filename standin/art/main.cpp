// kivo-art: generates the sample content, and photographs it for the documents.

#include <iostream>

#include "engine/io/files.h"
#include "standin/art/generator.h"
#include "standin/art/studio/motion_pictures.h"
#include "standin/art/studio/outfit_pictures.h"

namespace {

using namespace Standin::Art;

constexpr char USAGE[] = R"(usage: kivo-art generate CDN_FOLDER
       kivo-art outfits|poses|rooms|characters CDN_FOLDER SHEET.png
       kivo-art film CDN_FOLDER SHEET.png MOTION_ID...)";

// Commands that need just a studio and an output path. A new sheet of that kind needs only an
// entry here, besides its line in the usage text.
const std::map<std::string, Image (*)(Studio&)> SHEETS = {
    {"outfits", OutfitSheet}, {"poses", PoseSheet}, {"rooms", RoomSheet}, {"characters", CharacterSheet}};

}  // namespace

// The try covers the whole body, so wrong usage, a bad number and a failed bundle alike end in a
// message on stderr and exit code 1.
int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 2 && arguments[0] == "generate") {
    GenerateContent(arguments[1]);
  } else if (arguments.size() == 3 && SHEETS.contains(arguments[0])) {
    Studio studio(arguments[1]);
    WriteFile(arguments[2], EncodePng(SHEETS.at(arguments[0])(studio)));
  } else if (arguments.size() > 3 && arguments[0] == "film") {
    std::vector<int> ids;
    // The ids are parsed before the studio opens, so a word that is no number fails early; stoi
    // throws for it.
    for (size_t i = 3; i < arguments.size(); ++i) ids.push_back(std::stoi(arguments[i]));
    Studio studio(arguments[1]);
    WriteFile(arguments[2], EncodePng(FilmStrips(studio, ids)));
  } else {
    throw std::invalid_argument(USAGE);
  }
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

// kivo-art: generates the sample content, and photographs it for the README.

#include <iostream>

#include "engine/io/files.h"
#include "standin/art/generator.h"
#include "standin/art/studio/motion_pictures.h"
#include "standin/art/studio/outfit_pictures.h"

int main(int argc, char** argv) try {
  using namespace Standin::Art;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 2 && arguments[0] == "generate") {
    GenerateContent(arguments[1]);
  } else if (arguments.size() == 3 && arguments[0] == "outfits") {
    Studio studio(arguments[1]);
    WriteFile(arguments[2], EncodePng(OutfitSheet(studio)));
  } else if (arguments.size() == 3 && arguments[0] == "poses") {
    Studio studio(arguments[1]);
    WriteFile(arguments[2], EncodePng(PoseSheet(studio)));
  } else if (arguments.size() > 3 && arguments[0] == "film") {
    Studio studio(arguments[1]);
    std::vector<int> ids;
    for (size_t i = 3; i < arguments.size(); ++i) ids.push_back(std::stoi(arguments[i]));
    WriteFile(arguments[2], EncodePng(FilmStrips(studio, ids)));
  } else {
    throw std::invalid_argument("usage: kivo-art generate CDN_FOLDER\n       kivo-art outfits CDN_FOLDER SHEET.png");
  }
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

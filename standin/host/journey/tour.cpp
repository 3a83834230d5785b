#include "standin/host/journey/tour.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "engine/io/files.h"
#include "standin/host/journey/contact_sheet.h"
#include "standin/host/journey/player.h"

namespace Standin {
namespace {

namespace fs = std::filesystem;

int PlayToFolder(const Journey& journey, const fs::path& folder) {
  try {
    fs::create_directories(folder);
    std::ofstream transcript(folder / "transcript.jsonl");
    Play(journey, folder, transcript);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    return EXIT_FAILURE;
  }
}

bool PlayInChild(const Journey& journey, const fs::path& folder) {
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) _exit(PlayToFolder(journey, folder));
  int status = -1;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

std::vector<fs::path> PictureFiles(const Journey& journey, const fs::path& folder) {
  std::vector<fs::path> files;
  for (const JourneyStep& step : journey.steps) {
    if (IsPlainFileName(step.PictureName())) files.push_back(folder / (step.PictureName() + ".png"));
  }
  return files;
}

}  // namespace

bool Tour(const std::vector<Journey>& journeys, const fs::path& folder) {
  bool allPassed = true;
  ContactSheet sheet;
  for (const Journey& journey : journeys) {
    const fs::path own = folder / journey.Name();
    const std::vector<fs::path> pictures = PictureFiles(journey, own);
    // An earlier tour's pictures must not pass for this one's.
    for (const fs::path& picture : pictures) fs::remove(picture);

    const bool passed = PlayInChild(journey, own);
    std::cout << (passed ? "ok      " : "FAILED  ") << journey.Name() << '\n';
    allPassed = allPassed && passed;
    for (const fs::path& picture : pictures) {
      if (const auto png = ReadFile(picture)) sheet.Add(DecodeImage(*png), picture.stem(), journey.Name());
    }
  }
  WriteFile(folder / "contact-sheet.png", EncodePng(sheet.Compose()));
  std::cout << "The pictures are on " << (folder / "contact-sheet.png").string() << '\n';
  return allPassed;
}

}  // namespace Standin

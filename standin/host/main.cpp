// kivo-host: the stand-in for the host app, its servers and its CDN.

#include <CLI/CLI.hpp>
#include <iostream>

#include "standin/host/journey/covers.h"
#include "standin/host/journey/player.h"
#include "standin/host/journey/tour.h"
#include "standin/host/window/window.h"

int main(int argc, char** argv) {
  using namespace Standin;

  CLI::App app("Runs the Kivo module on a desktop, in place of the host app, its servers and its CDN.", "kivo-host");
  std::string scene;
  std::string file;
  std::string folder;
  bool wholeLog = false;

  CLI::App* open = app.add_subcommand("open", "Show the module in a window; the mouse is a finger");
  open->add_option("SCENE", scene, "The scene to begin with");
  CLI::App* play = app.add_subcommand("play", "Play one journey, headless, and print what happens");
  play->add_option("FILE", file, "The journey")->required()->check(CLI::ExistingFile);
  play->add_flag("--log", wholeLog, "Print the module's whole log, not only its errors");
  CLI::App* tour = app.add_subcommand("tour", "Play every journey of standin/journeys/ and make a contact sheet");
  std::vector<std::string> files;
  CoverRun coverRun;
  CLI::App* covers =
      app.add_subcommand("covers", "Play journeys with a scene opened over them for a step, after each step in turn");
  covers->add_option("FILES", files, "The journeys; all of standin/journeys/ if none")->check(CLI::ExistingFile);
  covers->add_option("--jobs", coverRun.jobs, "How many plays at once")->check(CLI::Range(1, 64));
  covers->add_flag("--sample", coverRun.sample, "Only two covers of each journey, as CI plays them");
  covers->add_option("--after", coverRun.line, "Only the cover after the step on this line, to play it again");
  for (CLI::App* command : {play, tour, covers}) {
    command->add_option("--out", folder, "Where the pictures go")->required();
  }
  CLI11_PARSE(app, argc, argv);
  if (app.get_subcommands().empty()) {
    std::cerr << app.help();
    return EXIT_FAILURE;
  }

  try {
    if (*open) RunWindow(scene);
    if (*play)
      Play(Journey::Read(file), folder, std::cout, wholeLog ? Transcript::Logs::All : Transcript::Logs::Errors);
    if (*tour && !Tour(Journey::ReadAll(), folder)) return EXIT_FAILURE;
    if (*covers) {
      std::vector<Journey> journeys;
      for (const std::string& each : files) journeys.push_back(Journey::Read(each));
      if (!PlayCovered(files.empty() ? Journey::ReadAll() : journeys, folder, coverRun)) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "kivo-host: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

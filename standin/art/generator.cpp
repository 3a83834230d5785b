/*
 * Makes the sample content and writes it below one folder. ModellingJobs lists the bundles as
 * deferred work, and RunSideBySide shares them out among threads. The icon atlases follow one by
 * one, since they use a single Studio opened on the same folder after the models are written.
 */
#include "standin/art/generator.h"

#include <atomic>
#include <future>

#include "engine/assets/format/bundle_writer.h"
#include "engine/io/files.h"
#include "standin/art/bundles/avatar_bundles.h"
#include "standin/art/photos/photos.h"
#include "standin/art/plaza/plaza_content.h"
#include "standin/art/rooms/home.h"
#include "standin/art/studio/face_pictures.h"
#include "standin/art/studio/outfit_pictures.h"
#include "standin/art/studio/part_pictures.h"
#include "standin/art/tables/tables.h"

namespace Standin::Art {
namespace {

struct Job {
  Resource resource;
  // Called by Run on a worker thread, so makers must bear running at the same time as one another.
  std::function<BundleData()> make;
};

/// Everything that is modelled rather than photographed.
std::vector<Job> ModellingJobs() {
  std::vector<Job> jobs = {{Resource::Shared(), SharedBundle}};
  // The lambda refers to the row itself, not to a copy. That holds because the tables are returned
  // by reference and outlive the jobs.
  for (const FaceRow& row : FaceParts()) jobs.push_back({Resource::Face(row.id), [&] { return FaceBundle(row); }});
  for (const PartRow& row : Parts()) {
    jobs.push_back(
        {Resource::Part(row.id), [&] { return row.slot == Slot::NPC ? CharacterBundle(row) : PartBundle(row); }});
  }
  for (const RoomRow& row : Rooms()) {
    jobs.push_back({Resource::Room(row.id), [&] { return row.isHome ? HomeBundle(row) : RoomBundle(row); }});
  }
  for (const MotionRow& row : Motions()) jobs.push_back({Resource::Motion(row.id), [&] { return MotionBundle(row); }});
  return jobs;
}

void Run(const Job& job, const std::filesystem::path& cdn) {
  try {
    WriteFile(cdn / job.resource.File(), WriteBundle(job.make()));
  } catch (const std::exception& error) {
    // Adds the bundle's name, as a worker's error would otherwise not tell which job failed.
    throw std::runtime_error(job.resource.name + ": " + error.what());
  }
}

void RunSideBySide(const std::vector<Job>& jobs, const std::filesystem::path& cdn) {
  // Each worker takes the next index in one atomic step, so no job runs twice.
  std::atomic<size_t> next = 0;
  // hardware_concurrency may return 0, which would leave no worker at all.
  std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
  for (std::future<void>& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (size_t i = next++; i < jobs.size(); i = next++) Run(jobs[i], cdn);
    });
  }
  // Rethrows the first failure in worker order. The remaining futures then wait in their
  // destructors, so no thread outlives `next` or `jobs`.
  for (std::future<void>& worker : workers) worker.get();
}

}  // namespace

void GenerateContent(const std::filesystem::path& cdn) {
  RunSideBySide(ModellingJobs(), cdn);
  WritePhotos(cdn);
  Studio studio(cdn);
  Run({Resource::Icons(OUTFIT_TAB), [&] { return OutfitIcons(studio); }}, cdn);
  for (const int tab : PART_TABS) Run({Resource::Icons(tab), [&] { return PartIcons(studio, tab); }}, cdn);

  for (const int tab : FACE_TABS) Run({Resource::Icons(tab), [&] { return FaceIcons(studio, tab); }}, cdn);

  // The plaza's.
  WritePlazaContent(cdn);
  // Last, so that the build can take it as the sign that all is there.
  WriteFile(cdn / ROLE_CONFIG_FILE, RoleConfigText());
}

}  // namespace Standin::Art

// Plays several journeys, each in a process of its own, and puts all their pictures on one contact sheet.
#pragma once

#include "standin/host/journey/journey.h"

namespace Standin {

/// Leaves each journey's pictures and transcript in `folder`/NAME/, and the sheet as `folder`/contact-sheet.png. False
/// when a journey failed; the others are played all the same. The module must not have started in this process.
bool Tour(const std::vector<Journey>& journeys, const std::filesystem::path& folder);

}  // namespace Standin

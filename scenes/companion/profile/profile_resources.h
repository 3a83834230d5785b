// What the profile page has built in: the mascot's controller and its expression table.
#pragma once

namespace Kivo {

void RegisterProfileResources();

}  // namespace Kivo

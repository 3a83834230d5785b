// What the avatar code shares: its logging, the poses that displays pick from, colour texts, and the request that
// saves an avatar. Logging works on any thread, and the rest on the main one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "avatar/records/avatar_model.h"

namespace naxel::kivo::useravatar {
class SaveAvatarReq;
}

namespace Kivo::RoleUtils {

// Each writes to the host's log and, in a debug version, to the engine's too. A source tag names the avatar or the
// view that asked; unless it is empty, the line reads "source # message".
void Log(std::string_view tag, std::string_view message);
void Log(std::string_view tag, std::string_view sourceTag, std::string_view message);
void ErrorLog(std::string_view tag, std::string_view message);
void ErrorLog(std::string_view tag, std::string_view sourceTag, std::string_view message);

/// The stopwatch behind the timings in log lines: milliseconds of unscaled frame time.
int64_t ElapsedMs();

/// A pose for showing an outfit, at random.
int GetOOTDAnimationId(Gender gender);
/// A pose for the avatar's picture, at random.
int GetAvatarAnimationId(Gender gender);
int GetAvatarShareAnimationId(Gender gender);

/// As in "0A FF".
std::string ByteToHex(std::string_view bytes);

/// As in "#ff8000". Channels are clamped, and alpha is dropped.
std::string ConvertColorHex(const Color& color);

naxel::kivo::useravatar::SaveAvatarReq ConvertAvatarReq(const GRoleAvatarModel& model, const std::string& avatarUrl,
                                                        const std::string& ootdPreviewUrl, const std::string& ootdId);

}  // namespace Kivo::RoleUtils

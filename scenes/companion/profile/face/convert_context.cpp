/*
 * Parses the expression table into a neutral pose and one pose for each shape, then blends those
 * by a frame's weights. Parsing takes the text line by line from the front, so the header has to
 * be read first and the neutral row before the shapes. Both limits on the table's size come from
 * the name lists, and so its indices stay valid there when a frame is blended. Malformed text ends
 * in an Error, while a bad frame gives an empty result.
 */
#include "scenes/companion/profile/face/convert_context.h"

#include <charconv>
#include <cmath>

#include "engine/core/error.h"
#include "runtime/log/log.h"
#include "scenes/companion/profile/face/face_orders.h"

namespace Kivo {
namespace {

constexpr size_t NUMBERS_PER_BONE = 6;
constexpr size_t MAX_ROWS = EXPRESSORDERSNUM + 1;
constexpr size_t MAX_COLUMNS = EXPRESSBONESNUM * NUMBERS_PER_BONE;

/// Takes the next line off `text`, and gives its first `count` numbers.
std::vector<float> TakeLine(std::string_view& text, size_t count) {
  // Without a newline the rest of the text is the line, and the min below keeps the removal within
  // the text. Numbers beyond the count are ignored.
  std::string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(line.size() + 1, text.size()));

  std::vector<float> numbers(count);
  for (float& number : numbers) {
    if (line.starts_with(' ')) line.remove_prefix(1);
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    // from_chars also accepts "inf" and "nan", which would spread through the blended pose, so
    // they are refused like a missing number.
    if (error != std::errc() || !std::isfinite(number)) throw Error(Format("a line has fewer than {0} numbers", count));
    line.remove_prefix(end - line.data());
  }
  return numbers;
}

size_t ToCount(float number, size_t limit, std::string_view what) {
  // The fraction is dropped before the check: 52.9 counts as 52, and 0.5 becomes 0 and is refused.
  const float whole = std::trunc(number);
  if (whole < 1 || whole > static_cast<float>(limit)) throw Error(Format("{0} {1}, not 1 to {2}", whole, what, limit));
  return static_cast<size_t>(whole);
}

FacePose ToPose(std::span<const float> row) {
  FacePose pose;
  // An incomplete bone at the end is dropped: 10 columns give one bone, and fewer than 6 an empty
  // pose, with which no frame can be converted.
  for (; row.size() >= NUMBERS_PER_BONE; row = row.subspan(NUMBERS_PER_BONE)) {
    pose.push_back(FromAuthoringAxes({row[0], row[1], row[2]}, {row[3], row[4], row[5]}));
  }
  return pose;
}

// In centimetres: how far the lip may get ahead of the teeth, and where they are put when it does.
constexpr float MAX_LIP_LEAD = 0.4f;
constexpr float TEETH_BEHIND_LIP = 0.2f;
constexpr float TEETH_DROP = 0.35f;

}  // namespace

// Mirroring x reverses turns about y and z but not about x. The rightmost factor acts first, so x
// turns before y and y before z.
AttrValue FromAuthoringAxes(const Vec3& translate, const Vec3& degrees) {
  return {.translate = {-translate.x, translate.y, translate.z},
          .rotate = AngleAxis(-degrees.z, AXIS_Z) * AngleAxis(-degrees.y, AXIS_Y) * AngleAxis(degrees.x, AXIS_X)};
}

Quat BlendRotation(const Quat& from, const Quat& to, float weight) {
  // A quaternion and its negative are the same rotation; flipping one when the dot product is
  // negative avoids the long way round. Interpolating shortens the quaternion, hence the
  // normalising.
  return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(weight)));
}

std::optional<Vec3> TeethBehindLip(const Vec3& teeth, float lipX) {
  // The lead is signed, so a lip behind the teeth never moves them. With teeth at x 1.0 and the
  // lip at 1.5 the lead is 0.5, and the teeth go to x 1.3 and 0.35 lower.
  if (lipX - teeth.x <= MAX_LIP_LEAD) return std::nullopt;
  return Vec3(lipX - TEETH_BEHIND_LIP, teeth.y - TEETH_DROP, teeth.z);
}

ConvertContext ConvertContext::ReadBSTranInfo(std::string_view text) {
  const std::vector<float> header = TakeLine(text, 2);
  const size_t rows = ToCount(header[0], MAX_ROWS, "rows");
  const size_t columns = ToCount(header[1], MAX_COLUMNS, "columns");
  Log::d(FACE_LOG_TAG, "ReadBSTranInfo row:{0} col{1}", rows, columns);

  const auto takePose = [&] {
    FacePose pose = ToPose(TakeLine(text, columns));
    Log::d(FACE_LOG_TAG, "boneIndex:{0}", pose.size());
    return pose;
  };
  ConvertContext context{.meanTransValues = takePose()};
  // The neutral row is counted in the header, so 52 rows give 51 shapes, and a single row gives
  // none.
  for (size_t row = 1; row < rows; ++row) context.bsInfos.push_back({takePose()});
  return context;
}

std::optional<FacePose> ConvertContext::ConvertFaceAppleBSToAvatarExpressions(std::span<const float> weights,
                                                                              bool freezeEyes) const {
  if (weights.size() < EXPRESSORDERSNUM || meanTransValues.empty()) {
    Log::d(FACE_LOG_TAG, "invalid input weights");
    return std::nullopt;
  }

  FacePose pose = meanTransValues;
  for (size_t shape = 0; shape < bsInfos.size(); ++shape) {
    const std::string_view name = expressionOrders[shape];
    if (freezeEyes && name.starts_with("eye")) continue;
    // Squared, so that a tracker's jitter around open eyes does not make them droop.
    const float weight = name.starts_with("eyeBlink") ? weights[shape] * weights[shape] : weights[shape];

    // Translations add up, while each shape in turn pulls the rotation towards its own.
    for (size_t bone = 0; bone < pose.size(); ++bone) {
      const AttrValue& target = bsInfos[shape].bone[bone];
      // Each offset is measured from the neutral pose, not from the pose so far, so the order of
      // shapes does not matter here. For the rotation below it does. The weight is clamped only
      // for the rotation.
      pose[bone].translate += (target.translate - meanTransValues[bone].translate) * weight;
      pose[bone].rotate = BlendRotation(pose[bone].rotate, target.rotate, weight);
    }
  }
  return pose;
}

}  // namespace Kivo

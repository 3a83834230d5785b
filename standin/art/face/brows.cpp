/*
 * Draws each brow as a single stroke on the face's surface. The design's three heights are shifted
 * by the expression's, a spline through the sums gives the centre line, and the finished right
 * brow is mirrored for the left. The number of segments depends on the detail alone, so all
 * expressions match vertex for vertex.
 */
#include <map>

#include "standin/art/face/features.h"

namespace Standin::Art {
namespace {

/// How high the brow's inner end, its middle and its outer end are.
using Heights = Vec3;

struct BrowDesign {
  float halfLength;
  Heights heights;
  /// From the inner end outwards.
  std::vector<float> widths;
};

const std::map<std::string_view, BrowDesign> DESIGNS = {
    {"arched", {0.03f, {0.001f, 0.006f, -0.002f}, {0.002f, 0.0055f, 0.0055f, 0.004f, 0.0005f}}},
    {"straight", {0.032f, {-0.003f, 0.002f, -0.001f}, {0.005f, 0.0095f, 0.0095f, 0.008f, 0.002f}}},
    {"bold", {0.035f, {-0.006f, 0.003f, 0.005f}, {0.006f, 0.011f, 0.013f, 0.012f, 0.001f}}},
    {"dots", {0.015f, {0.003f, 0.004f, 0.003f}, {0.003f, 0.014f, 0.016f, 0.013f, 0.003f}}},
};

const std::map<std::string_view, Heights> EXPRESSIONS = {
    {"eyebrow_up", {0.012f, 0.014f, 0.01f}},         {"eyebrow_angry", {-0.014f, -0.005f, 0.007f}},
    {"eyebrow_smile", {0.003f, 0.009f, 0.001f}},     {"eyebrow_down", {-0.008f, -0.009f, -0.007f}},
    {"eyebrow_trouble", {0.012f, -0.001f, -0.007f}},
};

}  // namespace

Shape Brows(std::string_view designName, std::string_view expression, Detail detail) {
  const BrowDesign& design = DESIGNS.at(designName);
  // An expression that is not listed adds nothing, whereas an unknown design throws
  // std::out_of_range. "eyebrow_angry" on "arched" gives -0.013, 0.001 and 0.005: the inner end
  // sinks and the outer one rises.
  const Heights heights = design.heights + (EXPRESSIONS.contains(expression) ? EXPRESSIONS.at(expression) : Heights(0));
  const auto line = [&](float t) {
    return BROW_SPOT + Vec2(design.halfLength * (2 * t - 1), Spline<float>({heights[0], heights[1], heights[2]}, t));
  };
  Shape brow = Stroke(Segments(12, detail), line, design.widths);
  brow.Fill({.color = Rgb(0x7e5a50), .area = 1, .gloss = 1, .slot = LINE_LAYER}).Bind("BN_facAdJ_eyebrow_R");
  return brow.Add(OnTheLeft(brow));
}

}  // namespace Standin::Art

// A bundle with something of every kind. Its template "Arm" is a tube of radius 0.4 that stands on
// the origin, 4 high, with an elbow half way: red below, textured above. Its clip "bend" turns the
// forearm to +x within a second, while the shape "flex" swells the upper arm.
#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/format/bundle_writer.h"
#include "engine/io/image.h"

namespace Velmor {

// Vertices run row by row from the bottom, columns + 1 to a row: the last column repeats the
// places of the first with u = 1 instead of 0, so that the texture closes around the tube. Both
// counts divide the uv and must not be 0.
inline BundleMesh ArmMesh(uint32_t rings, uint32_t columns) {
  BundleMesh mesh{.name = "Tube", .subMeshes = {{.material = 0}, {.material = 1}}, .shapes = {{"idle"}, {"flex"}}};
  for (uint32_t ring = 0; ring <= rings; ++ring) {
    for (uint32_t column = 0; column <= columns; ++column) {
      const Vec2 uv = Vec2(column, ring) / Vec2(columns, rings);
      const float y = 4 * uv.y;
      const Vec3 normal = FromEuler(0, -360 * uv.x, 0) * AXIS_Z;
      // The elbow's share is 0 at y = 1, 0.5 at y = 2 and 1 at y = 3, and the shoulder has the
      // rest.
      const float forearm = glm::smoothstep(1.5f, 2.5f, y);
      mesh.positions.push_back(normal * (ring == rings ? 0 : 0.4f) + Vec3(0, y, 0));
      mesh.normals.push_back(ring == rings ? AXIS_Y : normal);
      mesh.uvs.push_back(uv);
      mesh.joints.push_back({0, 1, 0, 0});
      mesh.weights.emplace_back(1 - forearm, forearm, 0, 0);
      mesh.shapes[0].positions.emplace_back(0);
      // Largest at y = 1, where the radius doubles from 0.4 to 0.8, and zero from y = 2 up.
      mesh.shapes[1].positions.push_back(normal * 0.4f * std::max(y * (2 - y), 0.0f));
      if (ring == 0 || column == 0) continue;
      // With 4 columns, ring 1 and column 1 give here = 6 and below = 1, so the quad is 0, 5, 6
      // and 0, 6, 1.
      const uint32_t here = ring * (columns + 1) + column;
      const uint32_t below = here - columns - 1;
      std::vector<uint32_t>& indices = mesh.subMeshes[y > 2].indices;
      indices.insert(indices.end(), {below - 1, here - 1, here, below - 1, here, below});
    }
  }
  return mesh;
}

// Tests address nodes by number, Arm as 0 and shoulder as 1, so a new node belongs after these.
inline BundleData ArmBundle(uint32_t rings = 4, uint32_t columns = 4) {
  BundleData bundle;
  const int arm = bundle.AddNode({.name = "Arm", .components = {{"Animator", R"({"controller":"Arm"})"}}});
  const int shoulder = bundle.AddNode({.name = "shoulder"}, arm);
  const int elbow = bundle.AddNode({.name = "elbow", .position = {0, 2, 0}}, shoulder);
  bundle.AddNode({.name = "Skin", .mesh = 0, .skin = 0}, arm);
  bundle.AddNode(
      {.name = "Watch", .position = {0.5f, 1, 2}, .rotation = FromEuler(10, 20, 30), .active = false, .layer = "UI"},
      elbow);
  const int lamp = bundle.AddNode({.name = "Lamp", .components = {{"Light", R"({"intensity":0.5})"}}});

  bundle.meshes = {ArmMesh(rings, columns)};
  // The bones stand in the order of the mesh's joint numbers. The elbow's matrix undoes its height
  // of 2.
  bundle.skins = {{{shoulder, elbow}, {Mat4(1), glm::translate(Mat4(1), Vec3(0, -2, 0))}, shoulder}};
  /// From the top: green, then blue for three rows.
  const Image bands{1, 4, {0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255}};
  bundle.textures = {{.name = "Bands", .image = EncodePng(bands), .repeat = false}};
  bundle.materials = {
      {.name = "Sleeve", .colors = {{"_BaseColor", {1, 0, 0, 1}}}},
      {.name = "Glove", .shader = "Velmor/Lit", .floats = {{"_Gloss", 0.25f}}, .textures = {{"_BaseMap", 0}}}};

  const Quat bent = FromEuler(0, 0, -90);
  const Track turn{.path = "shoulder/elbow",
                   .property = TrackProperty::Rotation,
                   .times = {0, 1},
                   .values = {0, 0, 0, 1, bent.x, bent.y, bent.z, bent.w}};
  // A cubic key takes three numbers with its value in the middle, so the weight goes from 0 to
  // 100.
  const Track flex{"Skin", TrackProperty::Shape, "flex", Interpolation::Cubic, {0, 1}, {0, 0, 0, 0, 100, 0}};
  const Track tick{"shoulder/elbow/Watch", TrackProperty::Position, "", Interpolation::Step, {0.5f}, {1, 2, 3}};
  bundle.clips = {{"bend", {turn, flex, tick}}};
  const AnimationState bend{.name = "Bend", .slot = "bend", .transitions = {{.to = "Bend", .trigger = "Again"}}};
  bundle.controllers = {{"Arm", {{.name = "Base", .states = {bend}}}}};

  // Rows count from the bottom here: y = 3 is the green one.
  bundle.atlases = {{"Icons", 0, {{"top", 0, 3, 1, 1}}}};
  bundle.texts = {{"Preset", R"({"名字":1})"}};
  bundle.scenes = {{"Room", {lamp}, Color{0.1f, 0.2f, 0.3f, 1}}};
  // Bundles list their assets in this order, and the first is the main one. Numbers index the list
  // of their kind, so Material 1 is Glove, while Sleeve stays unlisted.
  bundle.assets = {{AssetKind::Template, arm}, {AssetKind::Text, 0},      {AssetKind::Clip, 0},
                   {AssetKind::Atlas, 0},      {AssetKind::Material, 1},  {AssetKind::Texture, 0},
                   {AssetKind::Mesh, 0},       {AssetKind::Controller, 0}};
  return bundle;
}

}  // namespace Velmor

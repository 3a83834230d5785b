// A piece of a model: painted, skinned triangles. Shapes start as primitives and are then moved, cut, painted and put
// together. Every edit returns the shape, so a piece reads as one sentence:
//
//   Shape cap = Ball({0, 1.2, 0}, Vec3(0.2)).Keep(Above(1.2)).Fill(Area(1)).Bind("head");

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "standin/art/toolkit/region.h"
#include "standin/art/toolkit/skeleton.h"

namespace Standin::Art {

// What the avatar's shaders read from a vertex; see docs/avatar-content.md.
struct Paint {
  Vec3 color{1};
  // The colour area whose tint multiplies `color`; 0 for none.
  int area = 0;
  float gloss = 0;
  float outline = 1;
  // Which of the mesh's materials draws it.
  int slot = 0;

  constexpr Paint Shaded(float brightness) const { return {color * brightness, area, gloss, outline, slot}; }
  constexpr Paint Glossy(float amount = 1) const { return {color, area, amount, outline, slot}; }
  constexpr Paint Outlined(float width) const { return {color, area, gloss, width, slot}; }
};

constexpr Paint Area(int area) { return {.area = area}; }
constexpr Paint Plain(uint32_t hex) { return {.color = Rgb(hex)}; }

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  // Only for textured materials; it takes the place of the paint's gloss and outline.
  std::optional<Vec2> uv;
  Paint paint;
  Weights weights;
  // Below 1 where the surface is rarely seen, so that simplifying spends its triangles elsewhere.
  float prominence = 1;
};

// The front is the side that cross(b - a, c - a) points to.
using Triangle = std::array<int, 3>;

struct Shape {
  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;

  Shape& Add(const Shape& other);
  // Adds the mirror image across x = 0. Bind afterwards: bones are not swapped.
  Shape& Mirror();

  Shape& Move(Vec3 offset);
  Shape& Turn(Quat rotation, Vec3 pivot = Vec3(0));
  Shape& Scale(Vec3 factors, Vec3 pivot = Vec3(0));
  // Moves every vertex to where `to` says, and works the normals out again.
  Shape& Warp(const std::function<Vec3(Vec3)>& to);
  // Moves every vertex along its normal.
  Shape& Inflate(float distance);
  Shape& TurnInsideOut();
  // Gives vertices that lie in one place the mean normal of the triangles around them.
  Shape& Smooth();

  // These cut triangles along the region's border, so the edge is clean however coarse the mesh is.
  Shape& Keep(const Region& region);
  Shape& Remove(const Region& region) { return Keep(!region); }
  Shape& Fill(const Paint& paint, const Region& region);

  Shape& Fill(const Paint& paint);
  // Multiplies the paint by a colour that depends on the place: blush, soft shadows, gradients.
  Shape& Shade(const std::function<Vec3(Vec3)>& factor);

  Shape& Bind(std::string_view bone);
  Shape& Bind(const std::function<Weights(Vec3)>& weights);

  // The open edges, each as a closed loop, longest first.
  std::vector<Path> Borders() const;
  // Where a ray first meets the surface.
  std::optional<Vertex> Hit(Vec3 origin, Vec3 direction) const;
  // For each vertex, the first one that lies in the same place.
  std::vector<int> Welds() const;
  // Forgets vertices that no triangle uses.
  Shape& Compact();
};

}  // namespace Standin::Art

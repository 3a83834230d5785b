// Flat figures, for prints, pockets and pictures.

#pragma once

#include "standin/art/toolkit/maths.h"

namespace Standin::Art {

// A polygon's corners, counter-clockwise.
using Figure = std::vector<Vec2>;

// The point of a unit circle `turns` of the way round, pushed out towards a square by `boxiness`, from 0 to 1.
Vec2 Round(float turns, float boxiness = 0);

// These are centred on (0, 0).
Figure Oval(Vec2 radii, float boxiness = 0, int corners = 20);
Figure Star(float radius, int points = 5, float waist = 0.5f);
Figure Heart(float radius);
Figure Flower(float radius, int petals = 5);

// How far a point is from the figure's edge; negative inside.
float DistanceFrom(const Figure& figure, Vec2 point);

}  // namespace Standin::Art

/*
 * Models the rooms' furniture out of blocks, balls, tubes, lofts and flat figures. A part is
 * painted before it joins parts of another colour, because a Fill without a region colours the
 * whole shape it is called on. Small parts are made around their own origin, then turned, then
 * moved, and that order matters: turning after the move would swing them about the origin of the
 * larger piece. Decor supplies the colours, and its night flag chooses the window's view and what
 * hangs on the garland.
 */
#include "standin/art/rooms/furniture.h"

#include "standin/art/rooms/sofa_measures.h"

namespace Standin::Art {
namespace {

constexpr Paint WHITE = Plain(0xfffaf2), INK = Plain(0x5a4a4a).Outlined(0), GOLD = Plain(0xffdf86).Outlined(0);

/// A flat figure that is laid on something.
Shape Decal(const Figure& figure, Vec3 at, Paint paint) {
  // Very thin and without an outline. Decals that overlap need different heights, or they would
  // flicker through each other.
  return Cushion(figure, 0.001f).Move(at).Fill(paint.Outlined(0));
}

/// Darker from `top` down to `bottom`, where less light gets.
Shape& Grounded(Shape& shape, float bottom, float top) {
  return shape.Shade([=](Vec3 p) { return Vec3(glm::mix(0.88f, 1.0f, Ramp(bottom, top, p.y))); });
}

Shape Mug(Paint paint) {
  // Each pair is a height and a radius. After the rim at 0.062 the profile turns back down inside,
  // which gives the wall its thickness; the coffee lies at 0.053, just above the profile's inner
  // end.
  Shape mug = Loft({{0, 0}, {0.002f, 0.026f}, {0.03f, 0.032f}, {0.062f, 0.033f}, {0.06f, 0.027f}, {0.052f, 0.026f}});
  mug.Add(Tube({{0.03f, 0.05f, 0}, {0.052f, 0.046f, 0}, {0.052f, 0.022f, 0}, {0.03f, 0.016f, 0}}, {0.005f}))
      .Fill(paint);
  return mug.Add(Ball({0, 0.053f, 0}, {0.027f, 0.002f, 0.027f}).Fill(Plain(0x8a5a44).Outlined(0)));
}

Shape DayView() {
  Shape view = Decal(Oval(Vec2(0.045f)), {-0.11f, 0.13f, 0}, GOLD);
  // The third number of a cloud is its scale and that of a puff its radius: the middle puff of the
  // second cloud gets 0.038 * 0.75 = 0.0285.
  for (const Vec3& cloud : {Vec3(0.11f, 0.09f, 1), Vec3(-0.09f, -0.06f, 0.75f)}) {
    for (const Vec3& puff : {Vec3(-0.04f, 0, 0.026f), Vec3(0, 0.012f, 0.038f), Vec3(0.042f, 0, 0.026f)}) {
      view.Add(Decal(Oval(Vec2(puff.z * cloud.z)), Vec3(Vec2(cloud) + Vec2(puff) * cloud.z, 0), Plain(0xffffff)));
    }
  }
  view.Add(Decal(Oval({0.2f, 0.11f}), {0.1f, -0.23f, 0}, Plain(0xa8dba0)));
  // Set 0.003 in front of the other hill. Both reach below the pane, where Window cuts them off.
  return view.Add(Decal(Oval({0.2f, 0.09f}), {-0.1f, -0.24f, 0.003f}, Plain(0x84c98e)));
}

Shape NightView() {
  // Taking a smaller ball out of the disc, off its middle, leaves a crescent.
  Shape view =
      Decal(Oval(Vec2(0.062f), 0, 32), {0.11f, 0.11f, 0}, GOLD).Remove(Inside({0.08f, 0.13f, 0}, Vec3(0.052f)));
  for (const Vec3& star : {Vec3(-0.13f, 0.15f, 0.022f), Vec3(-0.06f, 0.07f, 0.013f), Vec3(-0.16f, -0.04f, 0.014f),
                           Vec3(0.07f, -0.05f, 0.017f), Vec3(0.17f, -0.07f, 0.011f)}) {
    view.Add(Decal(Star(star.z), {star.x, star.y, 0}, GOLD));
  }
  for (int house = 0; house < 6; ++house) {
    // Six roofs from x = -0.2 to 0.2, 0.08 apart. The lit window takes its jitter from another
    // number, so that its shift doesn't follow the roof's height.
    const Vec3 at{0.08f * house - 0.2f, -0.21f + 0.03f * Jitter(house), 0};
    view.Add(Decal(Oval({0.038f, 0.08f}, 1, 32), at, Plain(0x2c2f5e)));
    view.Add(Decal(Oval(Vec2(0.009f), 1), at + Vec3(0.012f * Jitter(house + 9), 0.045f, 0.003f), GOLD));
  }
  return view;
}

}  // namespace

Shape Sofa(const Decor& decor) {
  // The middle height is SEAT_HEIGHT - 0.07 and half the thickness 0.07, so the top comes out at
  // SEAT_HEIGHT, on which the sitting poses rely. The inner edge is at x = 0.003, which leaves a
  // fine seam once the half is mirrored.
  Shape half = Block({0.49f, SEAT_HEIGHT - 0.07f, -0.045f}, {0.487f, 0.07f, 0.215f}, Vec3(0.055f)).Fill(decor.sofa);
  half.Add(Block({0.49f, 0.47f, -0.245f}, {0.48f, 0.19f, 0.06f}, {0.11f, 0.11f, 0.06f}).Fill(decor.sofa));
  half.Add(Block({1.05f, 0.275f, -0.06f}, {0.075f, 0.205f, 0.24f}, Vec3(0.075f)).Fill(decor.sofa.Shaded(0.96f)));
  // Darkens what has been added so far; the buttons and the legs come later and keep their plain
  // shades.
  Grounded(half, 0.15f, 0.5f);
  for (float x : {0.25f, 0.49f, 0.73f}) {
    half.Add(Ball({x, 0.54f, -0.185f}, {0.014f, 0.014f, 0.006f}).Fill(decor.sofa.Shaded(0.8f).Outlined(0)));
  }
  for (float z : {-0.24f, 0.1f}) {
    half.Add(Loft({{0, 0.018f}, {0.08f, 0.03f}}, {.sides = 10}).Move({1.0f, 0, z}).Fill(decor.wood));
  }
  Shape sofa = half.Mirror();
  // The back and the base run across the middle, so they are added after the mirroring.
  sofa.Add(Block({0, 0.35f, -0.29f}, {0.95f, 0.26f, 0.025f}, {0.1f, 0.1f, 0.02f}).Fill(decor.sofa.Shaded(0.84f)));
  sofa.Add(Block({0, 0.13f, -0.06f}, {1.03f, 0.06f, 0.215f}, Vec3(0.03f)).Fill(decor.sofa.Shaded(0.84f)));

  for (float side : {-1.0f, 1.0f}) {
    Shape pillow = Ball(Vec3(0), {0.15f, 0.058f, 0.16f}, 0.45f, 32).Fill(side < 0 ? decor.cushion : decor.accent);
    for (float x : {-0.07f, 0.0f, 0.07f}) {
      // Two half-spaces that overlap make a stripe 0.024 wide: for x = 0.07 it runs from 0.058 to
      // 0.082.
      pillow.Fill(WHITE, Beyond(AXIS_X * (x - 0.012f), AXIS_X) & Beyond(AXIS_X * (x + 0.012f), -AXIS_X));
    }
    sofa.Add(pillow.Turn(About(AXIS_Z, 24 * side)).Move({0.86f * side, SEAT_HEIGHT + 0.075f, -0.01f}));
  }
  return sofa.Move(AXIS_Z * SEAT.z);
}

Shape Rug(const Decor& decor) {
  Shape rug;
  for (int ring = 0; ring < 5; ++ring) {
    const float inset = 0.04f * ring;
    // Each ring is smaller and 0.0015 higher than the one before, so that the one below shows as a
    // border. The last turn makes this z the height.
    rug.Add(Decal(Oval({0.88f - inset, 0.29f - 0.8f * inset}, 0.35f, 64), AXIS_Z * (0.0015f * ring),
                  ring % 2 == 0 ? decor.rug : WHITE));
  }
  return rug.Turn(About(AXIS_X, -90));
}

Shape SideTable(const Decor& decor) {
  Shape table = Block({0, 0.2f, 0}, {0.14f, 0.014f, 0.14f}, {0.14f, 0.012f, 0.14f});
  for (float degrees : {0, 120, 240}) {
    const Vec3 out{Sin(degrees), 0, -Cos(degrees)};
    table.Add(Tube({out * 0.11f + AXIS_Y * 0.01f, out * 0.07f + AXIS_Y * 0.19f}, {0.01f, 0.015f}, {.rows = 1}));
  }
  // The table's top is at 0.2 + 0.014 = 0.214, where both mugs stand.
  table.Fill(decor.wood).Add(Mug(WHITE).Move({0.05f, 0.214f, 0.04f}));
  return table.Add(Mug(decor.accent).Turn(About(AXIS_Y, 170)).Move({-0.045f, 0.214f, -0.01f}));
}

Shape Plant(Paint pot) {
  // Over the rim at 0.155 the profile goes down to 0.135 and in to radius 0, which closes the pot
  // with a flat surface. The leaves start at 0.13, just beneath it.
  Shape plant = Loft(
      {{0, 0}, {0.003f, 0.065f}, {0.07f, 0.092f}, {0.15f, 0.095f}, {0.155f, 0.08f}, {0.135f, 0.075f}, {0.135f, 0}});
  plant.Fill(pot).Fill(WHITE, Above(0.085f) & Below(0.11f));
  for (int leaf = 0; leaf < 9; ++leaf) {
    // Steps of 137.5 degrees keep leaves from standing right over each other. Later ones are lower
    // and reach further out: leaf 0 has height 0.5 and spread 0.04, leaf 8 has 0.284 and 0.176.
    const float degrees = 137.5f * leaf, spread = 0.04f + 0.017f * leaf, height = 0.5f - 0.027f * leaf;
    const Vec3 out{Sin(degrees), 0, 0.7f * Cos(degrees)}, foot = AXIS_Y * 0.13f;
    const Path path = {foot, out * spread * 0.35f + AXIS_Y * (0.08f + height * 0.55f), out * spread + AXIS_Y * height};
    // The facing turns the flat side of the leaves to +z, where they are seen from.
    plant.Add(
        Tube(path, {0.005f, 0.008f, 0.036f, 0.04f, 0.002f}, {.flatness = 0.25f, .facing = [](Vec3) { return AXIS_Z; }})
            .Fill(Plain(leaf % 2 == 0 ? 0x6fbf83 : 0x52a574)));
  }
  return plant;
}

Shape SleepingCat(Paint fur) {
  constexpr Vec3 HEAD{0.07f, 0.062f, 0.06f};
  Shape cat = Ball({-0.02f, 0.06f, 0}, {0.125f, 0.07f, 0.085f}, 0.1f, 24);
  Shape ears = Tube({{0.036f, 0.035f, 0}, {0.054f, 0.08f, 0}}, {0.026f, 0.004f}, {.flatness = 0.5f}).Mirror();
  // The head is finished around its own middle, so the tilt of -12 degrees takes the ears and the
  // eyes along.
  Shape head = Ball(Vec3(0), {0.072f, 0.057f, 0.058f}, 0, 24).Add(ears).Fill(fur);
  Shape eyes = Tube({{0.017f, 0.002f, 0.057f}, {0.03f, -0.005f, 0.053f}, {0.043f, 0.002f, 0.047f}}, {0.0026f}).Mirror();
  head.Add(eyes.Fill(INK)).Add(Ball({0, -0.014f, 0.056f}, {0.007f, 0.005f, 0.004f}).Fill(Plain(0xf28b8f).Outlined(0)));
  const Path tail = {{-0.12f, 0.03f, 0}, {-0.14f, 0.024f, 0.07f}, {-0.08f, 0.024f, 0.11f}, {-0.01f, 0.024f, 0.11f}};
  cat.Fill(fur).Add(Tube(tail, {0.02f, 0.024f}).Fill(fur.Shaded(0.85f)));
  return cat.Add(head.Turn(About(AXIS_Z, -12)).Move(HEAD));
}

Shape Window(const Decor& decor) {
  constexpr Vec2 PANE{0.235f, 0.25f};
  Shape window = Block(Vec3(0), {PANE + 0.028f, 0.012f}, {0.09f, 0.09f, 0.01f}).Fill(WHITE);
  window.Add(Block({0, 0, 0.008f}, {PANE, 0.006f}, {0.07f, 0.07f, 0.002f})
                 .Fill(Plain(decor.night ? 0x454c94 : 0xb4e2fa).Outlined(0)));
  // Keeps the view inside the pane at the bottom and at both sides. The top needs no cut, as the
  // sun and the moon end at 0.175 and 0.172, below PANE.y.
  const Region pane = Above(-PANE.y + 0.01f) & !BothSides(Beyond(AXIS_X * (PANE.x - 0.004f), AXIS_X));
  // The glass ends at z = 0.014, so the view at 0.015 lies just in front of it and behind the
  // bars.
  window.Add((decor.night ? NightView() : DayView()).Keep(pane).Move(AXIS_Z * 0.015f));

  Shape bars = Block({0, 0, 0.02f}, {0.008f, PANE.y, 0.006f}, Vec3(0.004f));
  bars.Add(Block({0, 0.015f, 0.02f}, {PANE.x, 0.008f, 0.006f}, Vec3(0.004f)));
  window.Add(bars.Add(Block({0, -PANE.y, 0.02f}, {PANE.x + 0.05f, 0.018f, 0.025f}, Vec3(0.012f))).Fill(WHITE));

  // Gathered by a band a third of the way up.
  Shape curtains = Sheet(24, 12, [&](float u, float v) {
    // The width is narrowest at the second of four values, a third of the way up. There y is about
    // -0.123, which is where the band sits. The sine makes three and a half folds across the
    // cloth.
    const float width = Spline<float>({0.095f, 0.055f, 0.12f, 0.16f}, v), fold = Sin(1260 * u);
    return Vec3(0.37f - width * (1 - u), glm::mix(-0.33f, 0.29f, v), 0.04f + 0.012f * fold);
  });
  // Folds lie between z = 0.028 and 0.052, so the shade runs from about 0.9 in the hollows to 1 on
  // the ridges.
  curtains.Fill(decor.curtain).Shade([](Vec3 p) { return Vec3(0.95f + 4 * (p.z - 0.04f)); });
  curtains.Add(Block({0.342f, -0.12f, 0.045f}, {0.036f, 0.012f, 0.016f}, Vec3(0.01f)).Fill(WHITE));
  curtains.Add(Tube({{0, 0.295f, 0.04f}, {0.39f, 0.295f, 0.04f}}, {0.009f}, {.rows = 1})
                   .Add(Ball({0.395f, 0.295f, 0.04f}, Vec3(0.018f)))
                   .Fill(decor.wood));
  return window.Add(curtains.Mirror());
}

Shape Bookshelf(const Decor& decor) {
  Shape shelf = Block({0, -0.012f, 0.04f}, {0.19f, 0.012f, 0.05f}, Vec3(0.01f)).Fill(decor.wood);
  const Paint covers[] = {decor.accent, WHITE, decor.sofa, decor.cushion};
  for (int i = 0; i < 4; ++i) {
    // Also used as the middle's height, so every book stands on the board's top at y = 0, however
    // tall it is.
    const float halfHeight = 0.068f + 0.012f * Jitter(i + 3);
    Shape book = Block({0, halfHeight, 0}, {0.017f, halfHeight, 0.04f}, Vec3(0.005f)).Fill(covers[i]);
    book.Add(Decal(Oval({0.011f, 0.006f}, 1), {0, halfHeight * 1.5f, 0.04f}, GOLD));
    // The last book leans on the others. It is set 0.028 further along to make room for its tilt
    // and ends at x = 0.008.
    shelf.Add(book.Turn(About(AXIS_Z, i == 3 ? -14 : 0)).Move({0.15f - 0.038f * i - (i == 3 ? 0.028f : 0), 0, 0.04f}));
  }
  return shelf.Add(Plant(decor.curtain).Scale(Vec3(0.42f)).Move({-0.11f, 0, 0.045f}));
}

Shape Painting(const Decor& decor, Vec2 halfSize, const Figure& motif) {
  Shape painting = Block(Vec3(0), {halfSize, 0.012f}, Vec3(0.012f)).Fill(decor.wood);
  painting.Add(Block({0, 0, 0.01f}, {halfSize - 0.015f, 0.004f}, Vec3(0.004f)).Fill(WHITE.Outlined(0)));
  return painting.Add(Decal(motif, AXIS_Z * 0.015f, decor.accent));
}

Shape Clock(const Decor& decor) {
  Shape clock = Block(Vec3(0), {0.075f, 0.075f, 0.014f}, {0.075f, 0.075f, 0.012f}).Fill(decor.sofa);
  clock.Add(Decal(Oval(Vec2(0.06f), 0, 32), AXIS_Z * 0.015f, WHITE));
  // The third number isn't part of the clock's plane: it is the height at which the whole hand
  // lies above the face.
  for (const Vec3& tip : {Vec3(0.026f, 0.016f, 0.02f), Vec3(-0.03f, 0.034f, 0.02f)}) {
    clock.Add(Tube({AXIS_Z * tip.z, tip}, {0.004f}, {.rows = 1}).Fill(INK));
  }
  return clock;
}

Shape Garland(const Decor& decor, Vec3 from, Vec3 to) {
  constexpr int COUNT = 6;
  // Sags of 0.045, 0.06 and 0.045 at the quarters lie on one parabola, so the string hangs evenly.
  const Path string = {from, glm::mix(from, to, 0.25f) - AXIS_Y * 0.045f, glm::mix(from, to, 0.5f) - AXIS_Y * 0.06f,
                       glm::mix(from, to, 0.75f) - AXIS_Y * 0.045f, to};
  const Paint colors[] = {decor.accent, decor.cushion, decor.sofa};
  Shape garland = Tube(string, {0.003f}, {.sides = 5, .rows = 16}).Fill(decor.wood.Shaded(0.7f).Outlined(0));
  for (int i = 0; i < COUNT; ++i) {
    // The half step centres the six pieces between the nails: the first is at 1/12 of the string
    // and the last at 11/12.
    const Vec3 at = Spline(string, (i + 0.5f) / COUNT) + Vec3(0, -0.02f, 0.004f);
    if (decor.night) {
      garland.Add(Decal(Star(0.032f), at, GOLD));
    } else {
      garland.Add(Decal({{-0.036f, 0.02f}, {0, -0.055f}, {0.036f, 0.02f}}, at, colors[i % 3]));
    }
  }
  return garland;
}

}  // namespace Standin::Art

// A QR code from a texture with one texel a module. Modules stay sharp at any size, and their edges are blended over
// one pixel so that they all come out equally wide.
#pragma shader "Kivo/QRCode"
#pragma queue 3000
#pragma default _Size 1

#include "engine/render/shaders/flat.glsl"

#pragma pass cull=off blend=over depth=test
#ifdef FRAGMENT
// Modules in a row.
uniform int _Size;

void main() {
  vec2 size = vec2(_Size, textureSize(_MainTex, 0).y);
  vec2 place = v_uv * size;
  vec2 edge = round(place);
  vec2 sharpened = edge + clamp((place - edge) / fwidth(place), -0.5, 0.5);
  o_color = texture(_MainTex, sharpened / size) * v_color;
}
#endif

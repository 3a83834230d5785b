#pragma shader "Velmor/Shadow Catcher"
#pragma queue 3000
#pragma default _ShadowColor 0 0 0 0.35

#include "engine/render/shaders/surface.glsl"
#include "engine/render/shaders/light.glsl"

#pragma pass blend=over depth=test
#ifdef VERTEX
void main() { EmitVertex(WorldVertex()); }
#else
uniform vec4 _ShadowColor;

void main() { Output(vec4(_ShadowColor.rgb, _ShadowColor.a * (1.0 - Shadow(v_position, v_normal)))); }
#endif

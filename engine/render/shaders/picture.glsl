#pragma shader "Velmor/Picture"
#pragma queue 3000

#include "engine/render/shaders/flat.glsl"

#pragma pass cull=off blend=over depth=test
#ifdef FRAGMENT
void main() { o_color = texture(_MainTex, v_uv) * v_color; }
#endif

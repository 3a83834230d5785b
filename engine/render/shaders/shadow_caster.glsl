// The plain shape, for the shadow of every shader that has no shadow pass of its own.
#pragma shader "Velmor/Shadow Caster"

#include "engine/render/shaders/surface.glsl"

#pragma pass cull=off
#ifdef VERTEX
void main() { EmitVertex(WorldVertex()); }
#else
void main() {}
#endif

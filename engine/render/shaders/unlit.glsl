#pragma shader "Velmor/Unlit"

#include "engine/render/shaders/base_color.glsl"

#pragma pass
#ifdef FRAGMENT
void main() { Output(BaseColor()); }
#endif

#pragma shadow cull=off
#ifdef FRAGMENT
void main() { BaseColor(); }
#endif

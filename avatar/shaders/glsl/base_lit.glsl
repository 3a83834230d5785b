#pragma shader "Kivo/BaseLit"

#include "avatar/shaders/glsl/toon.glsl"

#pragma pass
#include "avatar/shaders/glsl/base_lit_pass.glsl"

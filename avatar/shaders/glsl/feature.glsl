// What is drawn on the face as with a pen: lashes, brows and the mouth. u is its opacity.
#pragma shader "Kivo/Feature"
#pragma queue 2120

#include "avatar/shaders/glsl/face_layer.glsl"

#pragma pass cull=off depth=test blend=over
#ifdef FRAGMENT
void main() { Output(vec4(Albedo() * FullLight(), v_uv.x)); }
#endif

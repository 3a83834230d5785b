// What is drawn on the face as with a pen: lashes, brows and the mouth.
#pragma shader "Kivo/Feature"
#pragma queue 2120

#include "avatar/shaders/glsl/face_layer.glsl"

#pragma pass cull=off depth=test
#ifdef FRAGMENT
void main() { Output(vec4(Albedo() * FullLight(), 1.0)); }
#endif

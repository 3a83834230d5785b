// The skin of the face, with its make-up and stickers. Without them it looks exactly like the head below it.
#pragma shader "Kivo/Face"
#pragma queue 2110
#pragma default _MakeupMap clear
#pragma default _StickerMap clear

#include "avatar/shaders/glsl/face_layer.glsl"

#pragma pass cull=off depth=test
#ifdef FRAGMENT
uniform sampler2D _MakeupMap;
uniform sampler2D _StickerMap;

vec3 Over(vec3 skin, vec4 layer) { return mix(skin, layer.rgb, layer.a); }

void main() {
  vec3 albedo = Over(Over(Albedo(), texture(_MakeupMap, v_uv)), texture(_StickerMap, v_uv));
  Output(vec4(Toon(albedo, normalize(v_normal)), 1.0));
}
#endif

// The shader of the two-person room: lit by the scene's light and by up to three fake directional lights, which
// FakeDirectionalLightV2 sends, with an emission that bloom lets glow. Vertex colours paint it, as the avatars' do.
#pragma shader "Kivo/RoomLit"

#include "engine/render/shaders/base_color.glsl"

#pragma pass
#include "engine/render/shaders/light.glsl"

#ifdef FRAGMENT
uniform float _UseFakeLight;
uniform float _FakeLightCount;
// Directions towards the lights in 0 to 2, their colours in 3 to 5.
uniform vec4 _FakeDirectionalLight[6];
uniform vec4 _EmissionColor;

vec3 FakeLights(vec3 normal) {
  vec3 sum = vec3(0.0);
  if (_UseFakeLight < 0.5) return sum;
  for (int i = 0; i < 3; ++i) {
    if (float(i) >= _FakeLightCount) break;
    // Wrapped a little, so that the painted light reaches round the shapes as a soft fill.
    float facing = clamp(dot(normal, _FakeDirectionalLight[i].xyz) * 0.7 + 0.3, 0.0, 1.0);
    sum += _FakeDirectionalLight[i + 3].rgb * facing;
  }
  return sum;
}

void main() {
  vec4 base = BaseColor();
  vec3 normal = FacingNormal();
  vec3 light = AddLight(AddLight(Ambient(normal), Direct(v_position, normal)), FakeLights(normal));
  Output(vec4(base.rgb * light + _EmissionColor.rgb, base.a));
}
#endif

#pragma shadow cull=off
#ifdef FRAGMENT
void main() { BaseColor(); }
#endif

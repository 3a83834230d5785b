#pragma shader "Velmor/Lit"
#pragma keywords _EMISSION

#include "engine/render/shaders/base_color.glsl"

#pragma pass
#include "engine/render/shaders/light.glsl"

#ifdef FRAGMENT
uniform float _Smoothness;
uniform float _Metallic;
uniform sampler2D _EmissionMap;
uniform vec4 _EmissionColor;

vec3 Highlight(vec3 normal, vec3 base) {
  vec3 halfway = normalize(_LightDirection.xyz + ViewDirection(v_position));
  float sharpness = 4.0 + 250.0 * _Smoothness * _Smoothness * _Smoothness;
  float alignment = max(dot(normal, halfway), 0.0);
  // Schlick's stand-in for pow(alignment, sharpness).
  float lobe = alignment / (sharpness - sharpness * alignment + alignment);
  return mix(vec3(0.4), base, _Metallic) * (lobe * _Smoothness);
}

void main() {
  vec4 base = BaseColor();
  vec3 normal = FacingNormal();
  vec3 direct = Direct(v_position, normal);
  vec3 color = base.rgb * AddLight(Ambient(normal), direct) + direct * Highlight(normal, base.rgb);
#ifdef _EMISSION
  color += texture(_EmissionMap, v_uv).rgb * _EmissionColor.rgb;
#endif
  Output(vec4(color, base.a));
}
#endif

#pragma shadow cull=off
#ifdef FRAGMENT
void main() { BaseColor(); }
#endif

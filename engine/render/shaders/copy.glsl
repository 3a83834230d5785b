// Pass 0 copies a target, and pass 1 grades it on the way. Passes 2 to 4 make the glow of bloom: they keep what is
// bright, halve it down a chain of targets, and add each level back onto the one above. Pass 5 blurs along one axis for
// depth of field, and pass 6 lays the blur over the sharp picture where it is out of focus.
#pragma shader "Velmor/Copy"

#include "engine/render/shaders/fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
// xy: a texel of the source.
uniform vec4 _SourceTexel;
// r: how far out of focus, for depth of field.
uniform sampler2D _FocusTex;

// The mean of four bilinear taps around the point: a 4 x 4 box of texels.
vec3 Box(vec2 uv) {
  vec4 offset = _SourceTexel.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
  return 0.25 * (texture(_MainTex, uv + offset.xy).rgb + texture(_MainTex, uv + offset.zy).rgb +
                 texture(_MainTex, uv + offset.xw).rgb + texture(_MainTex, uv + offset.zw).rgb);
}
#endif

#pragma pass Copy depth=off
#ifdef FRAGMENT
void main() { o_color = texture(_MainTex, v_uv); }
#endif

#pragma pass Grade depth=off
#pragma default _BloomTex black
#ifdef FRAGMENT
uniform vec3 _ColorFilter;
uniform float _Contrast;
uniform float _Saturation;
uniform float _Vignette;
uniform sampler2D _BloomTex;
// rgb: the tint times the intensity.
uniform vec3 _BloomColor;

void main() {
  vec4 source = texture(_MainTex, v_uv);
  // Glow is light: on a clear background it makes the pixel as opaque as it is bright.
  vec3 glow = texture(_BloomTex, v_uv).rgb * _BloomColor;
  source = vec4(source.rgb + glow, max(source.a, min(max(glow.r, max(glow.g, glow.b)), 1.0)));
  // The colours are premultiplied, so middle grey is half of alpha.
  vec3 color = mix(vec3(0.5 * source.a), source.rgb * _ColorFilter, _Contrast);
  color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Saturation);
  vec2 offset = v_uv - 0.5;
  color *= 1.0 - _Vignette * 2.0 * dot(offset, offset);
  o_color = vec4(clamp(color, 0.0, source.a), source.a);
}
#endif

#pragma pass BloomPrefilter depth=off
#ifdef FRAGMENT
// x: the threshold; y: its soft knee.
uniform vec2 _Threshold;

void main() {
  vec3 color = Box(v_uv);
  float brightness = max(color.r, max(color.g, color.b));
  float knee = clamp(brightness - _Threshold.x + _Threshold.y, 0.0, 2.0 * _Threshold.y);
  knee = knee * knee / (4.0 * _Threshold.y + 1e-5);
  float kept = max(knee, brightness - _Threshold.x) / max(brightness, 1e-4);
  o_color = vec4(color * kept, 1.0);
}
#endif

#pragma pass BloomDown depth=off
#ifdef FRAGMENT
void main() { o_color = vec4(Box(v_uv), 1.0); }
#endif

#pragma pass BloomUp depth=off blend=add
#ifdef FRAGMENT
uniform float _Scatter;

void main() { o_color = vec4(Box(v_uv) * _Scatter, 0.0); }
#endif

#pragma pass Blur depth=off
#ifdef FRAGMENT
// xy: the step between taps, in texture coordinates; z: the number of taps on either side, 2 or 4.
uniform vec3 _BlurStep;

// A Gaussian of nine or five taps, which bilinear filtering smooths between. Only what is out of focus takes part,
// so that nothing sharp bleeds into the blur around it.
void main() {
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int i = -4; i <= 4; ++i) {
    float at = float(i) * 4.0 / _BlurStep.z;
    if (abs(float(i)) > _BlurStep.z) continue;
    // At the middle of a texel, so that colour and focus are of the same one.
    vec2 uv = (floor((v_uv + float(i) * _BlurStep.xy) / _SourceTexel.xy) + 0.5) * _SourceTexel.xy;
    float weight = exp(-0.5 * at * at / 4.0) * texture(_FocusTex, uv).r;
    sum += weight * texture(_MainTex, uv);
    total += weight;
  }
  o_color = sum / max(total, 1e-4);
}
#endif

#pragma pass FocusBlend depth=off
#ifdef FRAGMENT
uniform sampler2D _BlurTex;

void main() { o_color = mix(texture(_MainTex, v_uv), texture(_BlurTex, v_uv), texture(_FocusTex, v_uv).r); }
#endif

// Clothes, hair and skin. u is the gloss, which shows as a spot of light or, with _Sheen, as the band on hair.
#ifdef VERTEX
void main() { EmitVertex(WorldVertex()); }
#else
uniform float _Sheen;

void main() {
  vec3 albedo = Albedo();
  vec3 normal = normalize(v_normal);
  vec3 view = ViewDirection(v_position);
  if (!gl_FrontFacing && dot(normal, view) < 0.0) {
    // The inside of a double-sided surface is always in the shade.
    Output(vec4(0.85 * Shade(albedo) * FullLight(), 1.0));
    return;
  }
  float spot = smoothstep(0.95, 0.985, dot(normal, normalize(view + _LightDirection.xyz)));
  float band = smoothstep(0.13, 0.05, abs(normal.y - 0.5 - 0.3 * view.y)) * smoothstep(0.35, 0.8, dot(normal, view));
  vec3 shine = mix(vec3(0.3 * spot), band * (0.16 + 0.1 * albedo) * (1.15 - albedo * albedo), _Sheen);
  Output(vec4(Toon(albedo, normal) + shine * v_uv.x * FullLight(), 1.0));
}
#endif

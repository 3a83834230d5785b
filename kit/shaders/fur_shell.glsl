// Fur for StaticFurShell: each instance is one shell, pushed out along the normals and cut away but for the strands.
#pragma shader "Kivo/FurShell"
#pragma default _BaseColor 1 1 1 1
// Strands for each unit of the texture coordinates.
#pragma default _FurDensity 120 120

#include "engine/render/shaders/surface.glsl"

#pragma pass UniversalForward
#include "engine/render/shaders/light.glsl"
#include "kit/shaders/environment.glsl"

// x: strands shorter than this are gone; y: how far out the shell is, up to 1; z: 1 for the skin under the fur.
flat VARYING vec3 v_shell;

#ifdef VERTEX
uniform float _Furshell_Sharpness[20];
uniform float _Furshell_Step[20];
uniform float _Furshell_PercentID[20];

void main() {
  v_shell = vec3(_Furshell_Sharpness[gl_InstanceID], _Furshell_PercentID[gl_InstanceID], gl_InstanceID == 0);
  Vertex vertex = WorldVertex();
  vertex.position += (vertex.normal + Wind(vertex.position) * v_shell.y) * _Furshell_Step[gl_InstanceID];
  EmitVertex(vertex);
}
#else
uniform sampler2D _BaseMap;
uniform vec4 _BaseColor;
uniform vec2 _FurDensity;
uniform float _Furshell_ThinnerSpeed;

// Three numbers from 0 to 1 that belong to this cell.
vec3 Scatter(vec2 cell) {
  uvec2 at = uvec2(ivec2(cell));
  uint bits = (at.x * 73856093u) ^ (at.y * 19349663u);
  bits = (bits ^ (bits >> 13)) * 2654435761u;
  return vec3((uvec3(bits) >> uvec3(8, 16, 24)) & 255u) / 255.0;
}

void main() {
  vec2 grid = v_uv * _FurDensity;
  vec3 strand = Scatter(floor(grid));
  float height = 0.5 + 0.5 * strand.z;
  float radius = 0.6 * (1.0 - 0.7 * v_shell.x / height) * (1.0 - _Furshell_ThinnerSpeed * v_shell.y);
  bool inStrand = height >= v_shell.x && distance(fract(grid), 0.3 + 0.4 * strand.xy) < radius;
  if (!inStrand && v_shell.z == 0.0) discard;

  vec3 normal = FacingNormal();
  vec3 light = Diffuse(v_position, normal) * DistanceAttenuation(v_position) + CharacterLight(normal);
  // Less light reaches the roots.
  light *= 0.65 + 0.45 * v_shell.y;
  Output(vec4(texture(_BaseMap, v_uv).rgb * _BaseColor.rgb * light, 1.0));
}
#endif

#pragma shadow cull=off
#ifdef VERTEX
void main() {
  EmitVertex(WorldVertex());
  // The skin alone casts; the other shells are moved out of the map.
  if (gl_InstanceID > 0) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
}
#else
void main() {}
#endif

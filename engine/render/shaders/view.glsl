// What every pass of a picture shares. Gl::ViewBlock has the same layout.
layout(std140) uniform View {
  mat4 _ViewProjection;
  // Into the shadow map: texture coordinates, and depth from 0 to 1.
  mat4 _WorldToShadow;
  // w: 1 for a perspective camera, 0 for an orthographic one.
  vec4 _CameraPosition;
  vec4 _CameraForward;
  // From the centre of the picture to its right and top edges, one metre ahead.
  vec4 _CameraRight;
  vec4 _CameraUp;
  // xy: in pixels; z: how many of those pixels make one of the finished picture.
  vec4 _TargetSize;
  // x: scaled seconds since start.
  vec4 _Time;
  // Towards the light.
  vec4 _LightDirection;
  vec4 _LightColor;
  vec4 _SkyLight;
  vec4 _GroundLight;
  // x: strength; y: a texel in texture coordinates; z: a texel in metres; w: the distance at which shadows end.
  vec4 _ShadowParams;
};

// From a point in the world towards the camera.
vec3 ViewDirection(vec3 position) {
  return normalize(mix(-_CameraForward.xyz, _CameraPosition.xyz - position, _CameraPosition.w));
}

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
layout(location = 0) out vec4 o_color;
#endif

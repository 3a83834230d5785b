// Where a vertex's mesh is in the world: at its node, at its instance, or between its bones.
#ifdef VERTEX

#if defined(SKINNED) || defined(INSTANCED)
// The bones and instances of a whole picture: 256 matrices a row, each as its three rows.
uniform sampler2D _Matrices;
uniform int _FirstMatrix;

mat3x4 StoredRows(int index) {
  index += _FirstMatrix;
  ivec2 at = ivec2((index & 255) * 3, index >> 8);
  return mat3x4(texelFetch(_Matrices, at, 0), texelFetch(_Matrices, at + ivec2(1, 0), 0),
                texelFetch(_Matrices, at + ivec2(2, 0), 0));
}
#endif

#if defined(SKINNED)
layout(location = 4) in uvec4 a_bones;
layout(location = 5) in vec4 a_weights;

mat4x3 MeshToWorld() {
  ivec4 bones = ivec4(a_bones);
  return transpose(StoredRows(bones.x) * a_weights.x + StoredRows(bones.y) * a_weights.y +
                   StoredRows(bones.z) * a_weights.z + StoredRows(bones.w) * a_weights.w);
}
#elif defined(INSTANCED)
mat4x3 MeshToWorld() { return transpose(StoredRows(gl_InstanceID)); }
#else
uniform mat4 _Model;

mat4x3 MeshToWorld() { return mat4x3(_Model); }
#endif

// The cofactors keep a normal upright under uneven scale, without inverting anything.
vec3 TransformNormal(mat4x3 m, vec3 normal) {
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  return normalize(cofactors * normal) * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
}

#endif

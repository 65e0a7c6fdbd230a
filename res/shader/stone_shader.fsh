// Turned to stone.
vec4 look(vec4 texel) {
  return vec4(luma(texel.rgb) * vec3(0.62, 0.58, 0.52) + 0.15 * texel.a, texel.a);
}

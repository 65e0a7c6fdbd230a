// Cased in blue ice.
vec4 look(vec4 texel) {
  return vec4(luma(texel.rgb) * vec3(0.7, 0.8, 0.7) + vec3(0.1, 0.35, 0.6) * texel.a, texel.a);
}

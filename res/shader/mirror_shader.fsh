// A see-through double.
vec4 look(vec4 texel) {
  return vec4(luma(texel.rgb) * vec3(0.9, 0.7, 1.1) + vec3(0.15, 0.1, 0.3) * texel.a, texel.a * 0.6);
}

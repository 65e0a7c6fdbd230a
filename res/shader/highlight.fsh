// Lit up.
vec4 look(vec4 texel) {
  return vec4(min(texel.rgb * 1.25 + 0.1 * texel.a, texel.a), texel.a);
}

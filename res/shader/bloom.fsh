// Bright parts burn brighter still.
vec4 look(vec4 texel) {
  return vec4(texel.rgb * (1.0 + smoothstep(0.5, 1.0, luma(texel.rgb))), texel.a);
}

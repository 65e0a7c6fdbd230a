// Seen through a violet and blue haze.
vec4 look(vec4 texel) {
  vec3 haze = mix(vec3(0.5, 0.25, 0.9), vec3(0.2, 0.7, 1.0), v_local.y);
  return vec4(mix(texel.rgb, haze * (luma(texel.rgb) + 0.3 * texel.a), 0.7), texel.a);
}

// Disabled buttons, icons and locked stars.
vec4 look(vec4 texel) {
  return vec4(vec3(luma(texel.rgb)), texel.a);
}

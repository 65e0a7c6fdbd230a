// Covered in frost, with its own colours showing through.
vec4 look(vec4 texel) {
  return vec4(mix(texel.rgb, vec3(0.75, 0.9, 1.0) * texel.a, 0.5), texel.a);
}

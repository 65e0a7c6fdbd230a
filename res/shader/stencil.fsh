// The shape of a stencil: every pixel that is not fully transparent.
vec4 look(vec4 texel) {
  if (texel.a < 0.002) discard;
  return texel;
}

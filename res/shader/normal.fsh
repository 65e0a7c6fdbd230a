// The picture as it is.
vec4 look(vec4 texel) {
  return texel;
}

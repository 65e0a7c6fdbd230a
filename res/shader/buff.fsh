// A wash of colour. param: red, green, blue, strength.
vec4 look(vec4 texel) {
  return vec4(mix(texel.rgb, param.rgb * texel.a, param.a), texel.a);
}

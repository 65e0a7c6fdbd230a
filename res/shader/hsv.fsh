// param: hue in degrees, then what to add to the saturation and to the value, as shares of them.
vec4 look(vec4 texel) {
  vec3 color = turnHue(texel.rgb, param.x);
  return vec4(mix(vec3(luma(color)), color, 1.0 + param.y) * (1.0 + param.z), texel.a);
}

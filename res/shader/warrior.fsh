// Battle units. param: grey, hue in degrees, ice, mirror.
vec4 look(vec4 texel) {
  vec3 color = turnHue(texel.rgb, param.y);
  float light = luma(color);
  color = mix(color, vec3(light), param.x);
  color = mix(color, light * vec3(0.7, 0.8, 0.7) + vec3(0.1, 0.35, 0.6) * texel.a, param.z);
  vec4 phantom = vec4(light * vec3(0.9, 0.7, 1.1) + vec3(0.15, 0.1, 0.3) * texel.a, texel.a * 0.6);
  return mix(vec4(color, texel.a), phantom, param.w);
}

// Item icons. param: grey, clip. A shard has a clip below 1, which cuts off its corners; 0 cuts nothing.
vec4 look(vec4 texel) {
  vec2 fromCentre = abs(v_local.xy * 2.0 - 1.0);
  float kept = param.y > 0.0 ? 1.0 - smoothstep(-0.02, 0.02, fromCentre.x + fromCentre.y - 2.0 * param.y) : 1.0;
  return vec4(mix(texel.rgb, vec3(luma(texel.rgb)), param.x), texel.a) * kept;
}

uniform vec2 u_worldSize;

attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute vec3 a_local;
attribute vec4 a_param;

varying vec2 v_texCoord;
varying vec4 v_color;
varying vec3 v_local;
varying vec4 param;

void main() {
  gl_Position = vec4(a_position / u_worldSize * 2.0 - 1.0, 0.0, 1.0);
  v_texCoord = a_texCoord;
  v_color = a_color;
  v_local = a_local;
  param = a_param;
}

// Each graphic's shadow, down and to the right, and then its face: the two passes of a shadowed piece of UI.
#pragma blend SrcAlpha OneMinusSrcAlpha

#pragma pass Shadow
#pragma vertex
void main() {
    StandardVertex();
    gl_Position = uModelViewProjection * vec4(aPosition + vec3(10.0, -10.0, 0.0), 1.0);
}
#pragma fragment
void main() { fragColor = vec4(0.5, 0.5, 0.5, 1.0); }

#pragma pass Face
#pragma fragment
void main() { fragColor = vColor; }

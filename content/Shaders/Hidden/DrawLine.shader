// An arc made from nothing but the index of each vertex: "_CenterRadius" is its centre and radius, "_NormalAngle"
// the axis that it turns about and the angle it spans in radians, "_FromCount" the direction of its first point and
// the number of points, and "_Width" how many pixels wide it is drawn. Two vertices a point make a band along it.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma property _CenterRadius 0 0 0 1
#pragma property _NormalAngle 0 0 1 6.2831853
#pragma property _FromCount 1 0 0 60
#pragma property _Color 1 1 1 1
#pragma property _Width 2

uniform vec4 _CenterRadius;
uniform vec4 _NormalAngle;
uniform vec4 _FromCount;
uniform vec4 _Color;
uniform float _Width;

#pragma vertex
vec3 Turned(vec3 direction, vec3 axis, float angle) {
    return direction * cos(angle) + cross(axis, direction) * sin(angle) + axis * dot(axis, direction) * (1.0 - cos(angle));
}

vec3 PointOfArc(float index) {
    float along = clamp(index, 0.0, _FromCount.w - 1.0) / max(_FromCount.w - 1.0, 1.0);
    vec3 axis = normalize(_NormalAngle.xyz);
    return _CenterRadius.xyz + Turned(normalize(_FromCount.xyz), axis, _NormalAngle.w * along) * _CenterRadius.w;
}

void main() {
    float index = float(gl_VertexID / 2);
    float side = float(gl_VertexID % 2) * 2.0 - 1.0;
    vec3 here = PointOfArc(index);
    vec4 clip = uModelViewProjection * vec4(here, 1.0);
    vec4 next = uModelViewProjection * vec4(PointOfArc(index + 1.0), 1.0);
    vec4 before = uModelViewProjection * vec4(PointOfArc(index - 1.0), 1.0);
    // Across the arc as it shows, in pixels.
    vec2 size = max(uViewportSize, vec2(1.0));
    vec2 tangent = (next.xy / next.w - before.xy / before.w) * size;
    tangent = length(tangent) > 0.0 ? normalize(tangent) : vec2(1.0, 0.0);
    vec2 across = vec2(-tangent.y, tangent.x) * side * _Width / size;
    vColor = _Color;
    vPosition = here;
    gl_Position = clip + vec4(across * clip.w, 0.0, 0.0);
}

#pragma fragment
void main() {
    fragColor = vColor;
}

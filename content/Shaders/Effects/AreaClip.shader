// A transparent effect that, while "_RectClip" is 1, shows only inside "_Area": minimum x, minimum y, maximum x,
// maximum y in the world.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depth Test
#pragma property _MainTex texture
#pragma property _Color 1 1 1 1
#pragma property _RectClip 0
#pragma property _Area 0 0 0 0

uniform vec4 _Color;
uniform float _RectClip;
uniform vec4 _Area;

#pragma fragment
void main() {
    vec2 p = vWorldPosition.xy;
    bool inside = p.x >= _Area.x && p.y >= _Area.y && p.x <= _Area.z && p.y <= _Area.w;
    if (_RectClip > 0.5 && !inside) discard;
    fragColor = texture(_MainTex, vUv) * vColor * _Color;
}

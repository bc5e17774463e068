// A sprite shown from the left of its rectangle in the atlas up to "_Thrd" (0 to 1) of its width, fading in over
// "_FadeIn" seconds from "_StartTime", both in seconds since the scene was loaded. "_uvRect" holds the sprite's
// corners in its atlas: minimum x, minimum y, maximum x, maximum y.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma property _MainTex texture
#pragma property _Color 1 1 1 1
#pragma property _uvRect 0 0 1 1
#pragma property _Thrd 1
#pragma property _StartTime 0
#pragma property _FadeIn 0

uniform vec4 _Color;
uniform vec4 _uvRect;
uniform float _Thrd;
uniform float _StartTime;
uniform float _FadeIn;

#pragma fragment
void main() {
    float across = (vUv.x - _uvRect.x) / max(_uvRect.z - _uvRect.x, 1e-6);
    if (across > _Thrd) discard;
    fragColor = texture(_MainTex, vUv) * vColor * _Color;
    if (_FadeIn > 0.0) fragColor.a *= clamp((uSceneTime - _StartTime) / _FadeIn, 0.0, 1.0);
}

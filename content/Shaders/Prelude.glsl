// Both stages of every shader begin with this.
precision highp float;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uModelViewProjection;
uniform vec4 uClipRect;
uniform vec2 uClipSoftness;
uniform vec2 uViewportSize;
uniform float uTime;
// Game time since the last scene was loaded in place of the others.
uniform float uSceneTime;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec3 vPosition;
VARYING vec3 vWorldPosition;
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec4 vUv1;
VARYING vec4 vUv2;
VARYING vec3 vNormal;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aUv1;
layout(location = 4) in vec4 aUv2;
layout(location = 5) in vec3 aNormal;

void StandardVertex() {
    vPosition = aPosition;
    vWorldPosition = (uModel * vec4(aPosition, 1.0)).xyz;
    vColor = aColor;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vUv1 = aUv1;
    vUv2 = aUv2;
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

#else

out vec4 fragColor;

#ifdef SOFT_MASKED
// Of the screen's size: a soft mask above the graphic drew its alpha there.
uniform sampler2D _SoftMaskTex;
#endif

// 1 inside the clip rectangle of a piece of UI, 0 outside, and in between along a soft edge; times the alpha of a
// soft mask above it.
float ClipAlpha() {
    float alpha = 1.0;
#ifdef CLIPPED
    vec2 inside = min(vPosition.xy - uClipRect.xy, uClipRect.zw - vPosition.xy);
    vec2 edges = clamp(inside / max(uClipSoftness, 0.0001), 0.0, 1.0);
    alpha = edges.x * edges.y;
#endif
#ifdef SOFT_MASKED
    alpha *= texture(_SoftMaskTex, gl_FragCoord.xy / vec2(textureSize(_SoftMaskTex, 0))).a;
#endif
    return alpha;
}

#endif

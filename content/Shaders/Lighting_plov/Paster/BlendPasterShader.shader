// Lays the paster "_BeMixTex", placed by its scale and offset, over the composite "_MainTex": tinted by
// "_ChangeColor", its colour kept by "_Saturation" (0 makes it grey) and its opacity scaled by "_Alphat". With a
// white tint and both at 1 it is plain alpha-over.
#pragma depth Off
#pragma property _BeMixTex texture
#pragma property _BeMixTex_ST 1 1 0 0
#pragma property _ChangeColor 1 1 1 1
#pragma property _Saturation 1
#pragma property _Alphat 1

uniform sampler2D _BeMixTex;
uniform vec4 _BeMixTex_ST;
uniform vec4 _ChangeColor;
uniform float _Saturation;
uniform float _Alphat;

#pragma fragment
void main() {
    vec4 under = texture(_MainTex, vUv);
    vec4 paster = texture(_BeMixTex, vUv * _BeMixTex_ST.xy + _BeMixTex_ST.zw);
    vec3 tinted = paster.rgb * _ChangeColor.rgb;
    tinted = mix(vec3(dot(tinted, vec3(0.299, 0.587, 0.114))), tinted, _Saturation);
    float alpha = paster.a * _Alphat;
    float covered = alpha + under.a * (1.0 - alpha);
    vec3 color = tinted * alpha + under.rgb * under.a * (1.0 - alpha);
    fragColor = vec4(covered > 0.0 ? color / covered : vec3(0.0), covered);
}

/// The GLSL of the engine's shaders. Each variant is a program of its own, because the software renderer pays for every
/// branch at every pixel.
#pragma once

namespace Engine::Gl::Shaders {

// Passes position, uv and color on for the fragment stage. The edge exists only for glyphs and is
// flat, so a glyph's pixels compare the field with one unblended threshold.
inline constexpr const char* kGraphicVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aEdge;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
#ifdef GLYPHS
flat out float vEdge;
#endif
void main() {
    gl_Position = uProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
#ifdef GLYPHS
    vEdge = aEdge;
#endif
})";

// For glyphs, the derivatives of the uv tell how much the field changes over one pixel. If the uv
// moves by s along each axis, the length is s times the root of 2, and 0.7071 brings it back to s.
// Coverage is then 0.5 on the edge and reaches 1 half a pixel inside, so edges are equally sharp
// at any size. It scales all four channels together, which suits premultiplied colors. GLYPHS wins
// over TEXTURED when both are defined.
inline constexpr const char* kGraphicFragment = R"(
uniform sampler2D uTexture;
uniform vec2 uScreenSize;
in vec2 vUv;
in vec4 vColor;
#ifdef GLYPHS
flat in float vEdge;
#endif
out vec4 oColor;
void main() {
    vec4 color = vColor;
#if defined(GLYPHS)
    float fieldPerPixel = length(vec4(dFdx(vUv), dFdy(vUv))) * FIELD_PER_UV * 0.7071;
    color *= clamp((texture(uTexture, vUv).r - vEdge) / fieldPerPixel + 0.5, 0.0, 1.0);
#elif defined(TEXTURED)
    color *= texture(uTexture, vUv, -0.4);  // the bias keeps it from magnifying a smaller mip level
#endif
#if defined(GRAY)
    color.rgb = dot(color.rgb, vec3(0.299, 0.587, 0.114)) * vec3(0.95, 0.98, 1.06);
#elif defined(CUSTOM)
    color = Shade(color, vUv, gl_FragCoord.xy / uScreenSize);
#endif
    oColor = color;
})";

// The columns of aModelView are the rows of an affine matrix, hence the vector on its left, and
// they fill locations 5 to 7. ToView divides by the squared scale before turning, so normals stay
// right under uneven scale: (0.6, 0.8, 0) at scale (2, 1, 1) becomes (0.3, 0.8, 0) before it is
// normalized. The outline's growth is multiplied by w to cancel the perspective division, and its
// y by the aspect ratio: on a 540 by 1080 screen a width of 1 is 5 pixels both ways.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aOutlineNormal;
layout(location = 5) in mat3x4 aModelView;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec2 aLightAndLayer;
uniform mat4 uProjection;
uniform vec2 uScreenSize;
uniform vec4 _OutlineColor;
uniform vec4 _OutlineWidth;
uniform vec4 _Print;
out vec3 vNormal;
out vec3 vUv;
out vec4 vColor;

vec3 ToView(vec3 normal) {
    mat3 turn = mat3(aModelView);
    vec3 squaredScale = turn[0] * turn[0] + turn[1] * turn[1] + turn[2] * turn[2];
    vec3 turned = (normal / max(squaredScale, 1e-12)) * turn;
    return turned / max(length(turned), 1e-12);
}

void main() {
    gl_Position = uProjection * vec4(vec4(aPosition, 1.0) * aModelView, 1.0);
#ifdef OUTLINE
    // A width of 1 is 10 canvas units on the screen, however far the mesh is.
    vec2 grow = ToView(aOutlineNormal).xy * _OutlineWidth.x * (20.0 / 1080.0);
    gl_Position.xy += grow * vec2(1.0, uScreenSize.x / uScreenSize.y) * gl_Position.w;
    vColor = vec4(_OutlineColor.rgb, 1.0) * _OutlineColor.a * aTint.a;
#else
    vNormal = ToView(aNormal);
#ifdef PRINTED
    // The picture is cast on the mesh from the viewer's side, so it stands upright and reads however the mesh is turned.
    // It only slides a little with the turn, which keeps the body looking round.
    mat3 turn = mat3(aModelView);
    float scale = max(length(vec3(1.0, 0.0, 0.0) * turn), 1e-12);
    vec3 front = vec3(0.0, 1.0, 0.0) * turn / scale;
    vec2 onPicture = ((aPosition - _Print.xyz) * turn).xy / scale + front.xy * front.z * 0.16;
    vUv = vec3(0.5 + onPicture * vec2(1.0, -1.0) / _Print.w, aLightAndLayer.y);
#else
    vUv = vec3(aUv, aLightAndLayer.y);
#endif
    float light = aLightAndLayer.x;
    vColor = aColor * aTint * vec4(light, light, mix(light, 1.0, 0.18), 1.0);
#endif
})";

// The lights are fixed to the camera, so the whole look is a function of the normal on the screen.
inline constexpr const char* kSurfaceFragment = R"(
uniform highp sampler2DArray uTexture;
uniform vec4 _Gloss;
in vec3 vNormal;
in vec3 vUv;
in vec4 vColor;
out vec4 oColor;

float Ramp(float from, float to, float value) { return clamp((value - from) / (to - from), 0.0, 1.0); }

void main() {
    vec3 normal = normalize(vNormal);
    vec2 n = normal.xy;
    vec4 base = texture(uTexture, vUv, -0.6) * vColor;
    float radius = dot(n, n);

    vec2 fromLight = n - vec2(-0.2, 0.26);
    float shadow = Ramp(0.36, 1.85, dot(fromLight, fromLight));
    vec3 color = mix(base.rgb, base.rgb * vec3(0.56, 0.48, 0.6) + vec3(0.03, 0.0, 0.07), shadow);

    vec2 spot = n - vec2(-0.48, 0.52);
    vec2 oval = vec2(dot(spot, vec2(0.76, 0.65)) * 3.9, dot(spot, vec2(-0.65, 0.76)) * 8.0);
    float glow = Ramp(0.5, 0.0, dot(spot, spot));
    float highlight = Ramp(1.15, 0.55, dot(oval, oval)) * 0.85 + glow * glow * 0.24;
    float arc = Ramp(0.085, 0.025, abs(radius - 0.72)) * Ramp(0.74, 0.81, dot(n, vec2(0.87, -0.49))) * 0.26;
    float rim = Ramp(0.84, 1.0, radius) * Ramp(-0.2, 0.9, n.y - n.x * 0.5) * 0.14;
    float shine = min(highlight + arc + rim, 1.0) * _Gloss.x;

    float alpha = base.a;
#ifdef TRANSLUCENT
    alpha = mix(alpha, min(alpha * 1.9, 1.0), radius * radius);
    color = mix(base.rgb, vec3(1.0), radius * radius * 0.5);
    oColor = mix(vec4(color, 1.0) * alpha, vec4(1.0), shine * min(alpha * 4.0, 1.0));
#else
    // What lies deeper shines less, as it is darker.
    oColor = vec4(mix(color, vec3(1.0), shine * (0.4 + 0.6 * max(vColor.r, max(vColor.g, vColor.b)))), 1.0) * alpha;
#endif
})";

// Serves the mask and the fill of an outline. Without OUTLINE the vertex stage leaves the mesh at
// its own size, and with it the mesh is grown and colored.
inline constexpr const char* kOutlineFragment = R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; })";

// One triangle covers the screen without any vertex buffer. Vertices 0, 1 and 2 get the uv (0, 0),
// (2, 0) and (0, 2), so their corners lie at (-1, -1), (3, -1) and (-1, 3), and the part inside
// the screen has uv from 0 to 1.
inline constexpr const char* kBlitVertex = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

// BLUR averages the center with four diagonal samples, _Intensity pixels of the destination away
// on each axis. A positive KERNELSIZE adds four more at twice that distance along the axes;
// multiplying by 5 restores the first sum before dividing by 9. COMPOSE mixes sharp and blurred by
// the mask: 0.8 in the mask at an intensity of 0.5 gives 0.4. The mask is read upside down because
// the first row of an uploaded picture lies at v = 0, the bottom of the screen.
inline constexpr const char* kBlitFragment = R"(
uniform sampler2D uTexture;
uniform sampler2D uBlurred;
uniform sampler2D uMask;
uniform vec2 uScreenSize;
uniform vec4 _Intensity;
uniform vec4 KERNELSIZE;
in vec2 vUv;
out vec4 oColor;

vec4 Ring(vec2 a, vec2 b) {
    return texture(uTexture, vUv + a) + texture(uTexture, vUv - a) + texture(uTexture, vUv + b) +
           texture(uTexture, vUv - b);
}

void main() {
#if defined(BLUR)
    vec2 reach = _Intensity.x / uScreenSize;
    oColor = (texture(uTexture, vUv) + Ring(reach, vec2(reach.x, -reach.y))) / 5.0;
    if (KERNELSIZE.x > 0.0) oColor = (oColor * 5.0 + Ring(vec2(reach.x * 2.0, 0.0), vec2(0.0, reach.y * 2.0))) / 9.0;
#elif defined(COMPOSE)
    float amount = texture(uMask, vec2(vUv.x, 1.0 - vUv.y)).r * min(_Intensity.x, 1.0);
    oColor = mix(texture(uTexture, vUv), texture(uBlurred, vUv), amount);
#else
    oColor = texture(uTexture, vUv);
#endif
})";

}  // namespace Engine::Gl::Shaders

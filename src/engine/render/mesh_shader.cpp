/*
 * Assembles the GLSL of the lit and flat mesh programs from text blocks. In the lit one, Light
 * splits a surface's colour into shade, which stays in shadow, and sun, which the fragment shader
 * scales by the shadow map. Light runs per vertex by default and per pixel when METAL or LAMPS is
 * set, so its block goes into both stages. The variant's values become #defines ahead of the
 * blocks that test them.
 */
#include "engine/render/mesh_shader.h"

#include <fmt/format.h>

// Light is added up in sRGB, as a painter would: a surface in full light shows its palette colour.

namespace klomb {
namespace {

// Both vertex shaders begin with this and compute gl_Position by the same expression. Being
// invariant, it then gives identical depths for identical inputs in either program; changing the
// expression in one alone would break that match.
constexpr std::string_view kPlacing = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uToClip;
invariant gl_Position;
)";

// Runs for each vertex of an ordinary mesh, and for each pixel of one that is metal or lamp-lit.
constexpr std::string_view kLighting = R"(
#define PER_PIXEL (METAL || LAMPS)
uniform vec3 uAmbient, uKeyColor, uToKey, uRight, uUp, uForward, uEye;

#if LAMPS
uniform highp int uLampCount;
uniform vec4 uLamps[MAX_LAMPS * 3];  // place and 1/range; colour and cone edge; aim and softness

vec3 Lamplight(vec3 world, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLampCount * 3; i += 3) {
        vec4 place = uLamps[i], color = uLamps[i + 1], aim = uLamps[i + 2];
        vec3 offset = place.xyz - world, toLamp = normalize(offset);
        float reach = max(1.0 - dot(offset, offset) * place.w * place.w, 0.0);
        float cone = smoothstep(color.w, color.w + aim.w, -dot(toLamp, aim.xyz));
        sum += color.rgb * (reach * reach * cone * max(dot(normal, toLamp) * 0.8 + 0.2, 0.0));
    }
    return sum;
}
#endif

// Mirrors a studio: bright ceiling, dark horizon, a glow from below and a strip light.
vec3 Plated(vec3 color, vec3 world, vec3 normal) {
    vec3 mirrored = reflect(normalize(normalize(world - uEye) + uForward), normal);
    float x = dot(mirrored, uRight), y = dot(mirrored, uUp) - 0.35 * x;
    float shine = 0.25 + 0.75 * smoothstep(-0.5, 0.1, y) + 0.7 * smoothstep(0.5, 0.95, -y);
    shine *= 0.8 + 0.2 * cos(9.0 * x + 4.0 * y + 5.0 * dot(world - uEye, uRight + uUp));
    float glint = smoothstep(0.78, 0.9, dot(mirrored, normalize(uUp - 0.7 * uRight - uForward)));
    return mix(color * color * 0.45, color * 1.12 + 0.1 * color.r, shine) + 0.5 * glint * color.r;
}

// `color.a` is how much light matters.
vec3 Under(vec3 light, vec4 color) {
#if LAMPS
    light = min(light, 0.85 + 0.15 * light);
#endif
#if METAL
    light = vec3(min(light.g * 1.5, 0.75 + 0.25 * light.g));
#else
    // Shade deepens a colour instead of greying it.
    float brightest = max(color.r, max(color.g, color.b));
    light *= 1.0 + 0.9 * clamp(1.0 - light.g, 0.0, 0.5) * (color.rgb - brightest);
#endif
    return color.rgb * mix(vec3(1.0), light, color.a);
}

// The surface's colour in the key light's shadow, and what that light adds to it.
void Light(vec4 color, vec3 world, vec3 normal, out vec3 shade, out vec3 sun) {
    // The sky is brighter than the floor, and little of it reaches the foot of a wall.
    float tucked = clamp(1.0 - abs(world.y) * 1.1, 0.0, 1.0) * (1.0 - max(normal.y, 0.0));
    float sky = 0.88 + 0.03 * normal.y - 0.16 * dot(normal, uForward) - 0.14 * tucked * tucked;
    vec3 light = uAmbient * sky;
#if LAMPS
    // Lamps fill the room that is left below white, so no intensity burns a face out.
    light += (1.1 - light) * (1.0 - exp(-Lamplight(world, normal)));
#endif
#if METAL
    color.rgb = Plated(color.rgb, world, normal);
#endif
    float facing = dot(normal, uToKey);
    vec3 key = uKeyColor * clamp(facing * 4.0, 0.0, 1.0) * (0.45 + 0.55 * facing);
    shade = Under(light, color);
    sun = Under(light + key, color) - shade;
}
)";

// With uLook.z at 1 the surface's alpha becomes 0, so Under returns the bare colour and sun is
// zero. Fog stays unclamped until the fragment shader, since clamping at the vertices would bend
// it across a large triangle; with fog from 10 to 30, a point at depth 20 gets 0.5. The shadow
// position is never divided by w, so uToShadow must hold no perspective; an all-zero matrix gives
// depth 0, which passes the shadow comparison.
constexpr std::string_view kLitVertex = R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uToWorld, uToShadow;
uniform mat3 uNormalToWorld;
uniform vec3 uTint;
uniform vec3 uLook;      // how much to: replace colours, drain them, ignore light
uniform vec4 uFogPlane;  // its distance from a point is how foggy that point is
uniform float uShadowLift;
centroid out vec4 vNormal;  // w: fog
centroid out vec3 vShadow;
#if PER_PIXEL
centroid out vec4 vColor;
out vec3 vWorld;
#else
centroid out vec3 vShade, vSun;
#endif

void main() {
    vec4 world = uToWorld * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalToWorld * aNormal);
    vec3 color = mix(aColor.rgb, vec3(1.0), uLook.x);
#if METAL
    // Ink stays dark and white stays pale, so eyes and mouths survive the plating.
    float brightest = max(color.r, max(color.g, color.b));
    float dullest = min(color.r, min(color.g, color.b));
    color = uTint * mix(0.16, 0.76 + 0.24 * brightest, smoothstep(0.24, 0.42, brightest));
    color = mix(color, vec3(1.0), 0.25 * smoothstep(0.85, 1.0, dullest) * (1.0 - uLook.x));
#else
    color *= uTint;
#endif
    color = mix(color, vec3(dot(color, vec3(0.3, 0.59, 0.11))), uLook.y);

    vec4 surface = vec4(color, aColor.a * (1.0 - uLook.z));
#if PER_PIXEL
    vColor = surface;
    vWorld = world.xyz;
#else
    Light(surface, world.xyz, normal, vShade, vSun);
#endif
    vNormal = vec4(normal, dot(world, uFogPlane));
    vShadow = (uToShadow * vec4(world.xyz + normal * uShadowLift, 1.0)).xyz;
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

// The full version averages ten taps on a spiral, from about 0.4 to 1.8 texels out; the square
// root spreads them evenly over the disc. Gloss starts only where the normal's dot product with
// uHalfway exceeds 8/9, and fades out with sun, so unlit sides get none. The output is
// premultiplied: additive materials have uOpacity.y at 0, which turns the fog colour black, so fog
// dims them instead of adding its own light.
constexpr std::string_view kLitFragment = R"(
uniform vec3 uHalfway, uFogColor;
uniform vec2 uOpacity;  // of the light it gives, and of the cover it gives
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
centroid in vec4 vNormal;
centroid in vec3 vShadow;
#if PER_PIXEL
centroid in vec4 vColor;
in vec3 vWorld;
#else
centroid in vec3 vShade, vSun;
#endif
out vec4 fragment;

float Sunlit() {
#if FULL
    float lit = 0.0;
    for (float tap = 0.5; tap < 10.0; ++tap) {
        vec3 spiral = vec3(cos(2.4 * tap), sin(2.4 * tap), 0.0) * 0.6 * sqrt(tap);
        lit += texture(uShadowMap, vShadow + spiral * uShadowTexel);
    }
    return lit / 10.0;
#else
    return texture(uShadowMap, vShadow);
#endif
}

void main() {
    vec3 normal = normalize(vNormal.xyz);
#if PER_PIXEL
    vec3 shade, sun;
    Light(vColor, vWorld, normal, shade, sun);
#else
    vec3 shade = vShade, sun = vSun;
#endif
    float gloss = max(dot(normal, uHalfway) * 9.0 - 8.0, 0.0);
    vec3 color = shade + (sun + gloss * gloss * min(sun.r + sun.b, 0.14)) * Sunlit();
    color = mix(color, uFogColor * sign(uOpacity.y), clamp(vNormal.w, 0.0, 1.0));
    fragment = vec4(color * uOpacity.x, uOpacity.y);
}
)";

}  // namespace

std::unique_ptr<GlProgram> MakeLitProgram(const LitVariant& variant) {
    // The :d prints a bool as 0 or 1, which #if can test, where a plain {} would print true or
    // false. MAX_LAMPS sizes uLamps at three vectors a lamp, the same limit at which the painter
    // stops packing.
    const std::string common = fmt::format(
        "#define FULL {:d}\n#define METAL {:d}\n#define LAMPS {:d}\n#define MAX_LAMPS {}\n{}",
        variant.quality == Quality::Full, variant.metal, variant.lamps, kMaxLamps, kLighting);
    // The GLSL blocks are passed as arguments, so their braces need no doubling, unlike those in
    // the flat program's format string.
    return std::make_unique<GlProgram>(fmt::format("{}{}{}", common, kPlacing, kLitVertex),
                                       fmt::format("{}{}", common, kLitFragment));
}

std::unique_ptr<GlProgram> MakeFlatProgram() {
    return std::make_unique<GlProgram>(
        fmt::format("{}void main() {{ gl_Position = uToClip * vec4(aPosition, 1.0); }}", kPlacing),
        "out vec4 fragment; void main() { fragment = vec4(1.0); }");
}

}  // namespace klomb

#include "engine/render/mesh_shader.h"

#include <fmt/format.h>

// Light is added up in sRGB, as a painter would: a surface in full light shows its palette colour.

namespace klomb {
namespace {

constexpr std::string_view kPlacing = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uToClip;
invariant gl_Position;
)";

constexpr std::string_view kLitVertex = R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uToWorld, uToShadow;
uniform mat3 uNormalToWorld;
uniform vec4 uTint;
uniform vec3 uLook;      // how much to: replace colours, drain them, ignore light
uniform vec4 uFogPlane;  // its distance from a point is how foggy that point is
uniform float uShadowLift;
out vec4 vColor;   // a: how much light matters
out vec4 vNormal;  // w: fog
out vec4 vShadow;  // w: height above the floor
#if METAL || LAMPS
out vec3 vWorld;
#endif

void main() {
    vec4 world = uToWorld * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalToWorld * aNormal);
    vec3 color = mix(aColor.rgb, vec3(1.0), uLook.x);
#if METAL
    // Ink stays dark and white stays pale, so eyes and mouths survive the plating.
    float brightest = max(color.r, max(color.g, color.b));
    float dullest = min(color.r, min(color.g, color.b));
    color = uTint.rgb * mix(0.16, 0.76 + 0.24 * brightest, smoothstep(0.24, 0.42, brightest));
    color = mix(color, vec3(1.0), 0.45 * smoothstep(0.85, 1.0, dullest) * (1.0 - uLook.x));
#else
    color *= uTint.rgb;
#endif
    color = mix(color, vec3(dot(color, vec3(0.3, 0.59, 0.11))), uLook.y);

    vColor = vec4(color, aColor.a * (1.0 - uLook.z));
    vNormal = vec4(normal, dot(world, uFogPlane));
    vShadow = vec4((uToShadow * vec4(world.xyz + normal * uShadowLift, 1.0)).xyz, world.y);
#if METAL || LAMPS
    vWorld = world.xyz;
#endif
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

constexpr std::string_view kLitFragment = R"(
uniform vec3 uAmbient, uKeyColor, uToKey, uHalfway, uFogColor;
uniform vec3 uRight, uUp, uForward, uEye;
uniform vec2 uOpacity;  // of the light it gives, and of the cover it gives
uniform float uShadowBlur;
uniform sampler2DShadow uShadowMap;
in vec4 vColor, vNormal, vShadow;
out vec4 fragment;
#if METAL || LAMPS
in vec3 vWorld;
#endif

float Sunlit() {
    vec3 a = vec3(uShadowBlur, 0.4 * uShadowBlur, 0.0), b = vec3(-a.y, a.x, 0.0), at = vShadow.xyz;
    float lit = texture(uShadowMap, at + a) + texture(uShadowMap, at - a)
              + texture(uShadowMap, at + b) + texture(uShadowMap, at - b);
    vec2 offCenter = abs(at.xy - 0.5);
    return max(lit * 0.25, clamp(max(offCenter.x, offCenter.y) * 50.0 - 24.0, 0.0, 1.0));
}

#if LAMPS
uniform int uLampCount;
uniform vec4 uLamps[MAX_LAMPS * 3];  // place and 1/range; colour and cone edge; aim and softness

vec3 Lamplight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLampCount * 3; i += 3) {
        vec4 place = uLamps[i], color = uLamps[i + 1], aim = uLamps[i + 2];
        vec3 offset = place.xyz - vWorld, toLamp = normalize(offset);
        float reach = max(1.0 - dot(offset, offset) * place.w * place.w, 0.0);
        float cone = smoothstep(color.w, color.w + aim.w, -dot(toLamp, aim.xyz));
        sum += color.rgb * (reach * reach * cone * max(dot(normal, toLamp) * 0.8 + 0.2, 0.0));
    }
    return sum;
}
#endif

#if METAL
// Mirrors a studio: bright ceiling, dark horizon, a glow from below and a strip light.
vec3 Plated(vec3 color, vec3 normal) {
    vec3 mirrored = reflect(normalize(normalize(vWorld - uEye) + uForward), normal);
    float x = dot(mirrored, uRight), y = dot(mirrored, uUp) - 0.35 * x;
    float shine = 0.2 + 0.8 * smoothstep(-0.3, 0.25, y) + 0.55 * smoothstep(0.5, 1.0, -y);
    shine *= 0.85 + 0.15 * cos(9.0 * x + 4.0 * y + 2.0 * dot(vWorld - uEye, uRight + uUp));
    float glint = smoothstep(0.72, 0.86, dot(mirrored, normalize(uUp - 0.7 * uRight - uForward)));
    return mix(color * color * 0.38, color * 1.15, shine) + 0.55 * glint * color.r;
}
#endif

void main() {
    vec3 normal = normalize(vNormal.xyz);
    float facing = dot(normal, uToKey);
    vec3 key = uKeyColor * Sunlit() * clamp(facing * 4.0, 0.0, 1.0);

    // The sky is brighter than the floor, and little of it reaches the foot of a wall.
    float tucked = clamp(1.0 - abs(vShadow.w) * 1.1, 0.0, 1.0) * (1.0 - max(normal.y, 0.0));
    float sky = 0.9 + 0.1 * normal.y - 0.12 * dot(normal, uForward) - 0.16 * tucked * tucked;
    vec3 light = uAmbient * sky + key * (0.3 + 0.7 * facing);
#if LAMPS
    light += Lamplight(normal);
    light = min(light, 0.85 + 0.15 * light);
#endif

#if METAL
    vec3 color = Plated(vColor.rgb, normal) * min(light.g * 1.5, 0.75 + 0.25 * light.g);
#else
    // Shade deepens a colour instead of greying it.
    vec3 color = vColor.rgb;
    float deepen = 0.55 * clamp(1.0 - light.g, 0.0, 0.5);
    color += deepen * (color - max(color.r, max(color.g, color.b))) * color;
    float gloss = max(dot(normal, uHalfway) * 9.0 - 8.0, 0.0);
    color = color * light + key * (0.3 * gloss * gloss);
#endif
    color = mix(vColor.rgb, color, vColor.a);
    color = mix(color, uFogColor * sign(uOpacity.y), clamp(vNormal.w, 0.0, 1.0));
    fragment = vec4(color * uOpacity.x, uOpacity.y);
}
)";

}  // namespace

std::unique_ptr<GlProgram> MakeLitProgram(bool metal, bool lamps) {
    const std::string options = fmt::format(
        "#define METAL {:d}\n#define LAMPS {:d}\n#define MAX_LAMPS {}\n", metal, lamps, kMaxLamps);
    return std::make_unique<GlProgram>(fmt::format("{}{}{}", options, kPlacing, kLitVertex),
                                       fmt::format("{}{}", options, kLitFragment));
}

std::unique_ptr<GlProgram> MakeFlatProgram() {
    return std::make_unique<GlProgram>(
        std::string(kPlacing) + "void main() { gl_Position = uToClip * vec4(aPosition, 1.0); }",
        "out vec4 fragment; void main() { fragment = vec4(1.0); }");
}

}  // namespace klomb

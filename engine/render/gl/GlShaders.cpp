/*
 * Holds the GLSL text for every drawing pass as plain strings: lit surfaces, depth only, sky,
 * particles and interface quads. Each vertex source hands its values to the fragment source of the
 * same pass through matching out and in names, so a rename has to be made in both. The lit and sky
 * fragments call skyGradient without defining it and need kSkyGradient joined in front of them.
 * The C++ compiler sees only strings, so a mistake in the text shows up when the driver compiles
 * it at run time.
 */
#include "engine/render/gl/GlShaders.h"

namespace engine::gl::shaders {

// A mat4 attribute takes four locations in a row, so aWorld fills 4 to 7 and the next free one is
// 8. Normals go through the inverse transpose to stay perpendicular to surfaces scaled unevenly:
// under a scale of (2, 1, 1) a normal's x is halved, not doubled. Their length is not kept, which
// is why the fragment stage normalizes them. vShadow is passed on undivided; sunVisible divides by
// w and maps the result to 0 to 1.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aWorld;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
void main() {
    vec4 world = aWorld * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aWorld))) * aNormal;
    vUv = aUv;
    vColor = aColor;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

// Both branches give uHorizon at h = 0, so no seam shows there. The square root makes the horizon
// colour give way quickly: at h = 0.25 the mix is already half uSky. Downwards the ground colour
// is complete at h = -1/6, since -h * 6 reaches 1 there.
const char* const kSkyGradient = R"(
uniform vec3 uSky;
uniform vec3 uHorizon;
uniform vec3 uGround;
// The sky's colour in a direction `h` up from the horizon (-1 … 1).
vec3 skyGradient(float h) {
    return h >= 0.0 ? mix(uHorizon, uSky, sqrt(h)) : mix(uHorizon, uGround, clamp(-h * 6.0, 0.0, 1.0));
}
)";

// Surface colour is darkened by wetness, lit, exposed and tone mapped, then mixed with the sky's
// reflection and last with fog; unlit surfaces skip all of that but emission and fog. A point
// outside the shadow map counts as sunlit. The depth bias grows from 0.0008 facing the sun to
// 0.004 at grazing angles, where a surface would otherwise shadow itself. Kernel 0 means no
// shadows, 1 a single lookup, other values the mean of 3 by 3. Tone mapping turns 1.0 into 0.6 +
// 0.4 * (1 - exp(-1)), about 0.85. The light arrays hold four entries, so uPointCount beyond 4
// adds nothing.
const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uColorMap;
uniform sampler2D uEmissionMap;
uniform int uLit;
// 0: a plain surface (its colour map over its uv); 1: terrain, four layers blended by the splat map.
uniform int uSurface;
uniform sampler2D uSplatMap;
uniform sampler2D uLayer0Map;
uniform sampler2D uLayer1Map;
uniform sampler2D uLayer2Map;
uniform sampler2D uLayer3Map;
uniform vec4 uLayerColor[4];
uniform vec4 uLayerWetness;
uniform float uLayerScale;
uniform float uWetness;     // the ground's, from the weather
uniform float uWetResponse; // the surface's
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uExposure;
uniform int uPointCount;
uniform vec4 uPointPosition[4]; // xyz, range
uniform vec3 uPointColor[4];
uniform vec4 uPointCone[4];     // spot lights: direction, cos of the half cone; -2 for point lights
uniform sampler2DShadow uShadowMap;
uniform int uShadowKernel;
uniform float uShadowTexel;
uniform vec3 uEye;
uniform int uFogMode;
uniform vec3 uFog;
uniform vec3 uFogColor;
layout(location = 0) out vec4 fragColor;

float sunVisible(float facing) {
    if (uShadowKernel == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = mix(0.004, 0.0008, facing);
    if (uShadowKernel == 1) return texture(uShadowMap, vec3(p.xy, p.z - bias));
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z - bias));
    return sum / 9.0;
}

float fogVisible(float d) {
    if (uFogMode == 1) return clamp((uFog.z - d) / max(uFog.z - uFog.y, 0.0001), 0.0, 1.0);
    if (uFogMode == 2) return clamp(exp(-uFog.x * d), 0.0, 1.0);
    if (uFogMode == 3) {
        float k = uFog.x * d;
        return clamp(exp(-k * k), 0.0, 1.0);
    }
    return 1.0;
}

// Light adds up past 1 under a high sun: above the knee the colour rolls off smoothly towards
// white instead of clipping, so pale surfaces keep their shading; below it nothing changes, so the
// night stays as dark as it is lit.
vec3 toneMapped(vec3 c) {
    const float knee = 0.6;
    vec3 over = max(c - knee, 0.0);
    return min(c, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
}

float coneOf(int i, vec3 fromLight) {
    vec4 cone = uPointCone[i];
    if (cone.w < -1.5) return 1.0;
    float along = dot(fromLight, cone.xyz);
    return smoothstep(cone.w, mix(cone.w, 1.0, 0.35), along);
}

// The splat map's weights where this fragment lies, adding up to one. Its rows run along +Z from the
// top row of the picture, which the upload put at v = 1. A texel with no weight at all is layer 0;
// the tiny floor keeps the blend towards it smooth where such texels meet weighted ones.
vec4 splatWeights() {
    vec4 w = texture(uSplatMap, vec2(vUv.x, 1.0 - vUv.y));
    w.r += max(1.0 / 255.0 - (w.r + w.g + w.b + w.a), 0.0);
    return w / (w.r + w.g + w.b + w.a);
}

vec4 terrainColor(vec4 w) {
    vec2 p = vWorld.xz / uLayerScale;
    return uLayerColor[0] * texture(uLayer0Map, p) * w.r + uLayerColor[1] * texture(uLayer1Map, p) * w.g +
           uLayerColor[2] * texture(uLayer2Map, p) * w.b + uLayerColor[3] * texture(uLayer3Map, p) * w.a;
}

void main() {
    vec4 base;
    float response = uWetResponse;
    if (uSurface == 1) {
        vec4 w = splatWeights();
        base = uColor * vColor * terrainColor(w);
        response = dot(w, uLayerWetness);
    } else {
        base = uColor * vColor * texture(uColorMap, vUv);
    }
    vec3 color = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        vec3 toEye = normalize(uEye - vWorld);
        // Water lies on what faces up: it darkens the surface (it fills the pores) and mirrors the sky.
        float wet = clamp(uWetness * response, 0.0, 1.0) * smoothstep(0.35, 0.8, n.y);
        color *= 1.0 - 0.45 * wet;
        float gloss = mix(16.0, 120.0, wet);
        float facing = max(dot(n, uSunDirection), 0.0);
        float sun = facing * sunVisible(facing);
        vec3 light = uAmbient + uSunColor * sun;
        vec3 glint = uSunColor * sun * pow(max(dot(n, normalize(uSunDirection + toEye)), 0.0), gloss);
        for (int i = 0; i < 4; ++i) {
            if (i >= uPointCount) break;
            vec3 to = uPointPosition[i].xyz - vWorld;
            float dist = length(to);
            float fall = clamp(1.0 - dist / max(uPointPosition[i].w, 0.001), 0.0, 1.0);
            vec3 dir = to / max(dist, 0.0001);
            float lambert = max(dot(n, dir), 0.0);
            // Head lamps meet the road at a grazing angle; softened, it still shows in their beam.
            if (uPointCone[i].w > -1.5) lambert = sqrt(lambert);
            vec3 reach = uPointColor[i] * fall * fall * coneOf(i, -dir);
            light += reach * lambert;
            glint += reach * pow(max(dot(n, normalize(dir + toEye)), 0.0), gloss);
        }
        vec3 lit = color * light + uEmission * texture(uEmissionMap, vUv).rgb + glint * wet * 1.5;
        color = toneMapped(lit * uExposure);
        // The sky seen in the water: faint looking down on it, strong at the grazing angles of a road
        // ahead.
        float fresnel = 0.04 + 0.96 * pow(1.0 - max(dot(n, toEye), 0.0), 5.0);
        color = mix(color, skyGradient(reflect(-toEye, n).y), wet * fresnel * 0.7);
    } else {
        color += uEmission * texture(uEmissionMap, vUv).rgb;
    }
    fragColor = vec4(mix(uFogColor, color, fogVisible(distance(vWorld, uEye))), base.a);
}
)";

// Reads the position and the instance matrix from the same locations as kLitVertex, so one vertex
// layout can feed both. Moving an attribute in one source means moving it in the other.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aWorld;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * aWorld * vec4(aPosition, 1.0);
}
)";

// The body is empty because depth comes from gl_Position without any help and there is no colour
// to write. No texture is read either, so a surface with transparent texels casts a solid shadow.
const char* const kDepthFragment = R"(
void main() {}
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 become the corners (-1, -1), (3, -1) and (-1, 3),
// one triangle that covers the whole screen. The direction is the far point minus the near point
// under each corner, so the camera's position cancels out. With z equal to w the sky lies exactly
// on the far plane, which a strict less-than depth test against a cleared buffer would reject.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Interpolation does not keep the direction's length, so it is normalized for each fragment before
// its y serves as height. Fog is strongest at the horizon and fades to nothing straight up and
// down: an amount of 0.8 at h = 0.5 mixes in 0.4.
const char* const kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uFogColor;
uniform float uFogAmount;
layout(location = 0) out vec4 fragColor;
void main() {
    float h = normalize(vDirection).y;
    vec3 c = skyGradient(h);
    c = mix(c, uFogColor, uFogAmount * (1.0 - abs(h)));
    fragColor = vec4(c, 1.0);
}
)";

// Corners are expected from -0.5 to 0.5, as vUv adds 0.5 to reach 0 to 1; the size is therefore a
// full width, not a radius. A velocity of 10 with uStretch 0.1 gives a streak 1 unit long. Below a
// length of about 0.001 the particle falls back to a camera-facing quad. A streak pointing
// straight at the eye has no sideways direction, and normalizing that zero vector would break the
// position, so uRight steps in.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aVelocity;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uEye;
uniform float uStretch;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec3 centre = aCenterSize.xyz;
    vec3 along = aVelocity * uStretch;
    vec3 p;
    if (dot(along, along) > 1e-6) {
        // A streak: as long as the particle travels in uStretch seconds, turned to face the eye.
        vec3 side = cross(along, centre - uEye);
        side = dot(side, side) > 1e-12 ? normalize(side) : uRight;
        p = centre + side * aCorner.x * aCenterSize.w + along * aCorner.y;
    } else {
        p = centre + (uRight * aCorner.x + uUp * aCorner.y) * aCenterSize.w;
    }
    vUv = aCorner + 0.5;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// A texture takes precedence over the built-in shapes, so textured streaks get no extra fade. The
// streak shape depends on uStretch alone, so a particle at rest in a stretched system is faded as
// a streak too. Otherwise the quad becomes a disc, solid up to 0.55 of its radius and gone at the
// rim. The discard limit of 0.004 is about one step of an 8-bit channel.
const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uTextured;
uniform vec4 uTint;
uniform float uStretch;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = vColor * uTint;
    if (uTextured == 1) {
        c *= texture(uTexture, vUv);
    } else if (uStretch > 0.0) {
        // Streaks fade across and towards both ends.
        c.a *= (1.0 - abs(vUv.x - 0.5) * 2.0) * (1.0 - pow(abs(vUv.y - 0.5) * 2.0, 2.0));
    } else {
        float r = length(vUv - 0.5) * 2.0;
        c.a *= 1.0 - smoothstep(0.55, 1.0, r);
    }
    if (c.a < 0.004) discard;
    fragColor = c;
}
)";

// Pixel (0, 0) lands in the bottom left corner and y grows upwards, as nothing is flipped here. On
// a screen of 800 by 600, (400, 300) becomes (0, 0), the centre. uScreen must not be zero in
// either direction.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture is sampled without a switch, so a plain coloured quad needs a white texture bound to
// keep its vertex colour unchanged.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

} // namespace engine::gl::shaders

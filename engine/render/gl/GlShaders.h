#pragma once
// The shader sources of the OpenGL backend, without their version line (GlProgram adds it).
namespace engine::gl::shaders {

// The sky's colours by height above the horizon, shared by the sky and the reflections of wet ground;
// put in front of the fragment sources that use it.
extern const char* const kSkyGradient;
// Meshes: instanced world matrices, sun and point lights, shadow map, emission, fog, wetness; plain
// surfaces and terrain (layers blended by a splat map) alike.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, for the shadow maps.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// The sky gradient behind everything, from a full-screen triangle.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing particle quads.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// Interface quads in screen pixels.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

} // namespace engine::gl::shaders

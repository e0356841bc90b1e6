#pragma once
// A particle effect: emits particles from a shape over one cycle of DURATION seconds (a steady
// rate plus timed bursts), repeating when looping, and moves, spins, tints and sizes each one
// over its life. Each particle shows one of SPRITES picked at random (a sprite named twice is
// picked twice as often; untextured squares when there are none); the longer side of its sprite
// is SIZE world units. Particles of one sprite are drawn as one batch of triangles.
//
// The emitter shape sits at the object's origin and turns with it: a point and a circle send
// particles all around (a circle from anywhere inside RADIUS, outwards); a cone sends them up the
// object's y axis within ANGLE degrees either side, from inside RADIUS; a box from anywhere
// inside BOX_SIZE, up the y axis. Particles simulated in local space move with the object; in
// world space they stay where they were born.
//
// Random values come from the system's own generator, seeded from the engine's when the component
// wakes, so runs with one engine seed repeat exactly.
#include <span>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/core/random.h"
#include "engine/core/renderable.h"
#include "engine/fx/particle_values.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"

namespace eng {

struct Particle {
  Vec2 position;       // in the simulation space
  Vec2 velocity;       // units per second
  float age = 0;       // seconds
  float lifetime = 1;  // seconds
  float size = 1;      // the size at birth, before sizeOverLifetime
  float rotation = 0;  // degrees
  float spin = 0;      // degrees per second
  float tumblePhase = 0;  // radians; the width follows its cosine, as paper turning over
  float tumbleSpeed = 0;  // radians per second
  Color color;         // at birth, before colorOverLifetime
  int sprite = 0;      // index into sprites
};

class ParticleSystem : public Renderable {
  ENG_COMPONENT(ParticleSystem)
 public:
  // --- Main ---
  float duration = 1;         // seconds in one cycle
  bool looping = false;
  bool playOnAwake = true;    // starts playing before its first frame
  bool useUnscaledTime = false;
  int maxParticles = 200;  // live at once; never more than kMostParticles, whatever is written
  static constexpr int kMostParticles = 10000;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  bool destroyWhenDone = false;  // destroys its object once it has played and nothing is left

  // --- At birth ---
  FloatRange startLifetime = 1;
  FloatRange startSpeed = 2;
  FloatRange startSize = 0.2f;
  FloatRange startRotation = 0;  // degrees
  ColorRange startColor = Color::White();

  // --- Over the lifetime ---
  float gravityModifier = 0;     // 1 is a fall of 9.81 units per second squared
  float drag = 0;                // share of the speed lost per second
  FloatRange rotationSpeed = 0;  // degrees per second
  FloatRange tumbleSpeed = 0;    // turns per second
  LifetimeCurve sizeOverLifetime;
  LifetimeGradient colorOverLifetime;

  // --- Emission ---
  float rateOverTime = 10;       // particles per second
  std::vector<ParticleBurst> bursts;
  EmitterShape shape = EmitterShape::Cone;
  float radius = 0;              // circle and cone
  float angle = 25;              // cone: degrees either side of the y axis
  Vec2 boxSize{1, 1};            // box

  std::vector<AssetRef<Sprite>> sprites;

  void Reflect(Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void Draw(RenderContext& ctx) override;

  // Starts a cycle from its beginning; keeps the particles already alive.
  void Play();
  // Stops emitting; the particles alive finish their lives.
  void Stop();
  // Removes every particle at once.
  void Clear();
  // Emitting (from Play until Stop or the end of a cycle that does not loop).
  bool IsPlaying() const { return emitting_; }
  // Emitting, or particles still alive.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  float Duration() const { return duration; }
  // Seconds into the current cycle.
  float CycleTime() const { return cycleTime_; }

  // Emits COUNT particles now, whether or not playing (up to maxParticles).
  void Emit(int count);
  // Advances the effect by DT seconds; Update calls it with the frame's delta time.
  void Simulate(float dt);

  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> Particles() const { return particles_; }

 private:
  // maxParticles within 0..kMostParticles.
  int Capacity() const;
  void AdvanceParticles(float dt);
  void RunEmission(float dt);
  void EmitOne();
  float CycleLength() const;
  const Sprite* SpriteOf(const Particle& p) const;

  Random random_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool hasPlayed_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;  // fraction of a particle owed by the rate

  // Reused between frames so drawing allocates nothing.
  std::vector<const Sprite*> batchSprites_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng

/*
 * Runs a particle effect one time step at a time and draws what is alive. Update feeds the frame's
 * time to Simulate, which first ages and moves the particles in particles_, then walks the cycle
 * clock and adds new ones; Draw turns the result into triangles without changing it. Play, Stop
 * and the end of a cycle that does not loop only switch emission, so living particles finish on
 * their own. Random picks share random_, so adding or reordering one changes the particles born
 * after it.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 2 * kPi;
// A cycle shorter than this would make a looping system spin through many cycles a frame.
constexpr float kShortestCycle = 0.01f;

// Turns counter-clockwise with y up: {0, 1} by 90 degrees becomes {-1, 0}.
Vec2 Rotated(Vec2 v, float degrees) {
  const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

// Limits births only: lowering maxParticles below the live count removes nothing, and new
// particles wait until enough have died.
int ParticleSystem::Capacity() const { return std::clamp(maxParticles, 0, kMostParticles); }

void ParticleSystem::Reflect(Fields& f) {
  f("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("color", color);
  f("duration", duration)("looping", looping)("playOnAwake", playOnAwake)("useUnscaledTime", useUnscaledTime);
  f("maxParticles", maxParticles)("simulationSpace", simulationSpace)("destroyWhenDone", destroyWhenDone);
  f("startLifetime", startLifetime)("startSpeed", startSpeed)("startSize", startSize);
  f("startRotation", startRotation)("startColor", startColor);
  f("gravityModifier", gravityModifier)("drag", drag)("rotationSpeed", rotationSpeed)("tumbleSpeed", tumbleSpeed);
  f("sizeOverLifetime", sizeOverLifetime)("colorOverLifetime", colorOverLifetime);
  f("rateOverTime", rateOverTime)("bursts", bursts);
  f("shape", shape)("radius", radius)("angle", angle)("boxSize", boxSize);
  f("sprites", sprites);
}

void ParticleSystem::Awake() {
  // Its own generator, so other users of the engine's numbers do not change this effect.
  Random& source = GetEngine().GetRandom();
  // An int draw gives at most 31 bits, so two draws fill the two halves of the 64-bit seed. They
  // also advance the engine's generator, so the order in which systems wake affects their seeds.
  const auto high = static_cast<std::uint64_t>(source.Range(0, std::numeric_limits<int>::max()));
  const auto low = static_cast<std::uint64_t>(source.Range(0, std::numeric_limits<int>::max()));
  random_.Seed((high << 32) ^ low);
}

void ParticleSystem::Start() {
  // A Play made before Start must not be repeated, as that would rewind its cycle; one already
  // stopped stays stopped.
  if (playOnAwake && !hasPlayed_) Play();
}

void ParticleSystem::Update() {
  const auto& time = GetEngine().GetTime();
  Simulate(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
  // hasPlayed_ spares a system still waiting for its first Play, which is not alive either.
  if (destroyWhenDone && hasPlayed_ && !IsAlive()) GetEngine().Destroy(&Object());
}

void ParticleSystem::Play() {
  emitting_ = true;
  hasPlayed_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::CycleLength() const { return std::max(duration, kShortestCycle); }

void ParticleSystem::Simulate(float dt) {
  // With time standing still nothing is emitted, not even a burst at time 0.
  if (dt <= 0) return;
  // Old particles move first, so the ones born this step start where they were emitted.
  AdvanceParticles(dt);
  RunEmission(dt);
}

void ParticleSystem::AdvanceParticles(float dt) {
  Vec2 gravity{0, -kGravity * gravityModifier};
  // Gravity points down in the world, but local particles are stored along the object's own axes.
  // Turning it back here makes them fall straight down once Draw applies the object's matrix.
  if (simulationSpace == SimulationSpace::Local) gravity = GetTransform().WorldMatrix().Inverse().ApplyVector(gravity);
  // With drag 2 and a step of 0.1 s, 0.8 of the velocity is kept. The floor at 0 stops a long step
  // from reversing it.
  const float keep = std::max(0.0f, 1 - drag * dt);
  // Ageing comes before removal, so survivors have an age below their lifetime and Draw's life
  // stays under 1.
  std::erase_if(particles_, [dt](Particle& p) {
    p.age += dt;
    return p.age >= p.lifetime;
  });
  for (Particle& p : particles_) {
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    p.tumblePhase += p.tumbleSpeed * dt;
  }
}

void ParticleSystem::RunEmission(float dt) {
  // Walks the step through the cycle, wrapping at its end when looping, so bursts fire once per
  // cycle and the rate keeps its pace across the wrap.
  float remaining = dt;
  while (emitting_ && remaining > 0) {
    const float from = cycleTime_;
    const float cycle = CycleLength();
    const float to = std::min(from + remaining, cycle);
    // The window includes its start but not its end: a burst at 0 fires in the first step, and one
    // exactly at a step's end waits for the next, so none fires twice in a cycle.
    for (const ParticleBurst& burst : bursts)
      if (burst.time >= from && burst.time < to) Emit(burst.count);
    // Never more owed than the system holds, however high (or below zero) the rate is written.
    const double due = std::clamp(static_cast<double>(rateCarry_) + static_cast<double>(rateOverTime) * (to - from), 0.0,
                                  static_cast<double>(Capacity()));
    // Whole particles are emitted and the fraction is carried. At rate 10 and steps of 0.016 s,
    // 0.16 is due each time; the seventh step reaches 1.12, emits one and keeps 0.12.
    const int owed = static_cast<int>(due);
    rateCarry_ = static_cast<float>(due - owed);
    Emit(owed);
    remaining -= to - from;
    cycleTime_ = to;
    if (to < cycle) break;
    if (!looping) {
      emitting_ = false;
      break;
    }
    cycleTime_ = 0;
  }
}

// Particles beyond the capacity are dropped, not owed for later; a zero or negative count does
// nothing.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && ParticleCount() < Capacity(); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  Vec2 position, direction;
  switch (shape) {
    case EmitterShape::Point:
      direction = Direction(random_.Range(0.0f, kTwoPi));
      break;
    case EmitterShape::Circle: {
      direction = Direction(random_.Range(0.0f, kTwoPi));
      // Half the radius encloses a quarter of the area, and a draw of 0.25 lands exactly there, as
      // its root is 0.5.
      position = direction * (radius * std::sqrt(random_.Value()));  // even over the disc
      break;
    }
    case EmitterShape::Cone:
      position = {random_.Range(-radius, radius), 0};
      direction = Rotated({0, 1}, random_.Range(-angle, angle));
      break;
    case EmitterShape::Box:
      position = {random_.Range(-boxSize.x, boxSize.x) * 0.5f, random_.Range(-boxSize.y, boxSize.y) * 0.5f};
      direction = {0, 1};
      break;
  }
  Particle p;
  const float speed = startSpeed.Pick(random_);
  // World particles take the object's matrix once, at birth. Normalizing keeps the object's scale
  // from changing their speed.
  if (simulationSpace == SimulationSpace::World) {
    const Affine2& world = GetTransform().WorldMatrix();
    position = world.Apply(position);
    direction = world.ApplyVector(direction).Normalized();
  }
  p.position = position;
  p.velocity = direction * speed;
  // The minimum keeps Draw from dividing by a zero lifetime.
  p.lifetime = std::max(startLifetime.Pick(random_), 1e-3f);
  p.size = startSize.Pick(random_);
  p.rotation = startRotation.Pick(random_);
  p.spin = rotationSpeed.Pick(random_);
  p.tumbleSpeed = tumbleSpeed.Pick(random_) * kTwoPi;
  // A random phase keeps papers from turning in step; without tumbling it stays 0, which means
  // full width and full brightness.
  if (p.tumbleSpeed != 0) p.tumblePhase = random_.Range(0.0f, kTwoPi);
  p.color = startColor.Pick(random_);
  p.sprite = sprites.size() > 1 ? random_.Range(0, static_cast<int>(sprites.size())) : 0;
  particles_.push_back(p);
}

const Sprite* ParticleSystem::SpriteOf(const Particle& p) const {
  // The list can shrink while particles live, so a stale index falls back to no sprite.
  return p.sprite < static_cast<int>(sprites.size()) ? sprites[p.sprite].Get() : nullptr;
}

void ParticleSystem::Draw(RenderContext& ctx) {
  if (particles_.empty()) return;
  const Affine2 model = simulationSpace == SimulationSpace::Local ? GetTransform().WorldMatrix() : Affine2{};
  // One batch per distinct sprite, however often the list names it (names repeat to weight the pick).
  batchSprites_.clear();
  for (const Particle& p : particles_)
    if (std::find(batchSprites_.begin(), batchSprites_.end(), SpriteOf(p)) == batchSprites_.end())
      batchSprites_.push_back(SpriteOf(p));
  // Batches follow the order in which their sprites first appear among the particles, so birth
  // order holds only within a batch.
  for (const Sprite* sprite : batchSprites_) {
    Vec2 shape{1, 1};  // the sprite's sides over its longer side
    if (sprite) {
      const Vec2 s = sprite->SizeInUnits();
      const float longer = std::max(s.x, s.y);
      if (longer > 0) shape = s / longer;
    }
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
      if (SpriteOf(p) != sprite) continue;
      const float life = p.age / p.lifetime;
      const float size = p.size * sizeOverLifetime.Evaluate(life);
      // 1 is face on, 0 edge on, and a negative value mirrors the quad to show its back. Shade
      // goes from 1 face on down to 0.65 edge on.
      const float turn = std::cos(p.tumblePhase);
      // A turning paper shows its edge and its darker back.
      const float shade = 0.65f + 0.35f * std::fabs(turn);
      Color c = p.color * colorOverLifetime.Evaluate(life) * color;
      c = {c.r * shade, c.g * shade, c.b * shade, c.a};
      const Vec2 half{shape.x * size * 0.5f * turn, shape.y * size * 0.5f};
      const int first = static_cast<int>(vertices_.size());
      const Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
      // v is 1 at the lower corners because y points up while image rows run down.
      const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
      for (int k = 0; k < 4; ++k) vertices_.push_back({p.position + Rotated(corners[k], p.rotation), c, uvs[k]});
      for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
    }
    ctx.DrawTriangles(sprite, vertices_, indices_, model);
  }
}

}  // namespace eng

// The particle system: how many particles live over time (bursts, rate, cycles, Stop, Clear,
// lifetimes, the cap), where they are born and how they move, how they are drawn, and that one
// engine seed repeats a run exactly.
#include "engine/fx/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "engine/core/engine.h"
#include "tests/engine/fx/batch_recorder.h"
#include "tests/support/test_engine.h"
#include "tests/support/case_name.h"

namespace fx_test {
namespace {

using eng::ParticleSystem;
using eng::Vec2;

// A system on a new object, set up by CONFIGURE before its first frame. Defaults here keep the
// tests about one thing: no steady rate, long lives, no motion.
ParticleSystem* AddSystem(eng::Engine& engine, const std::function<void(ParticleSystem&)>& configure = {}) {
  eng::GameObject* object = engine.CreateObject("Effect");
  auto* system = object->AddComponent<ParticleSystem>();
  // Set before configure is called, so a test's own values replace these.
  system->rateOverTime = 0;
  // A hundred seconds outlasts the longest run in these tests, so counts fall through age only
  // where a test sets a shorter life.
  system->startLifetime = 100;
  system->startSpeed = 0;
  system->duration = 1;
  if (configure) configure(*system);
  return system;
}

// Averages the corners of one quad, which gives the particle's position whatever its size or
// rotation. Each particle takes four vertices in a row, so particle 2 uses 8 to 11. The index is
// not checked and must be below the vertex count divided by four.
Vec2 Centre(const BatchRecorder::Batch& batch, size_t particle) {
  Vec2 sum;
  for (size_t k = 0; k < 4; ++k) sum += batch.vertices[particle * 4 + k].position;
  return sum / 4;
}

TEST(ParticleCounts, BurstsFireOnceAtTheirTimes) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) { s.bursts = {{0, 30}, {0.5f, 20}}; });
  engine.Step(1);
  EXPECT_EQ(system->ParticleCount(), 30);
  engine.Step(24);  // 0.42 s
  EXPECT_EQ(system->ParticleCount(), 30);
  engine.Step(16);  // 0.68 s
  EXPECT_EQ(system->ParticleCount(), 50);
  // The one-second cycle is over and does not loop, so emission has ended, yet the particles live
  // for 100 s. IsPlaying follows the emission, while IsAlive also counts the particles that
  // remain.
  engine.RunFor(2);
  EXPECT_EQ(system->ParticleCount(), 50);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_TRUE(system->IsAlive());
}

TEST(ParticleCounts, RateEmitsEvenlyUntilTheCycleEnds) {
  testing_support::TestEngine engine;
  // Half a second at 60 per second gives 30. After two seconds the total is 60 and not 120,
  // because the cycle lasts one second. The tolerance of 1 allows for a birth falling on either
  // side of a frame.
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) { s.rateOverTime = 60; });
  engine.RunFor(0.5);
  EXPECT_NEAR(system->ParticleCount(), 30, 1);
  EXPECT_TRUE(system->IsPlaying());
  engine.RunFor(1.5);
  EXPECT_NEAR(system->ParticleCount(), 60, 1);
  EXPECT_FALSE(system->IsPlaying());
}

TEST(ParticleCounts, LoopingRepeatsBurstsEveryCycle) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    s.duration = 0.5f;
    s.looping = true;
    s.bursts = {{0, 10}};
  });
  // Stopping short of 2 s keeps a fifth cycle from starting: four bursts of 10 make 40.
  engine.RunFor(1.9);  // cycles start at 0, 0.5, 1 and 1.5 s
  EXPECT_EQ(system->ParticleCount(), 40);
  EXPECT_TRUE(system->IsPlaying());
}

TEST(ParticleCounts, ALongFrameCrossingACycleEndFiresTheNextCyclesBurst) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    s.duration = 0.1f;
    s.looping = true;
    s.bursts = {{0, 1}};
  });
  // All three starts fall inside this single frame, so the system has to walk through the cycle
  // ends one by one; handling one end per frame would lose a burst.
  engine.Step(1, 0.25);  // cycles start at 0, 0.1 and 0.2 s
  EXPECT_EQ(system->ParticleCount(), 3);
}

TEST(ParticleCounts, ParticlesDieAtTheEndOfTheirLifetime) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    s.startLifetime = 1;
    s.bursts = {{0, 10}};
  });
  // The burst is born at the start, so at 0.9 s it is within its one-second life and at 1.1 s past
  // it. By then the cycle has ended too, which is why IsAlive turns false.
  engine.RunFor(0.9);
  EXPECT_EQ(system->ParticleCount(), 10);
  engine.RunFor(0.2);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsAlive());
}

TEST(ParticleCounts, StopEndsEmissionButLetsParticlesFinish) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    s.looping = true;
    s.rateOverTime = 100;
    s.startLifetime = 0.5f;
  });
  // With 100 births a second and lives of half a second, births and deaths balance at about 50
  // particles.
  engine.RunFor(1);
  const int before = system->ParticleCount();
  EXPECT_NEAR(before, 50, 2);
  system->Stop();
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_TRUE(system->IsAlive());
  // About half of the particles were born in the last quarter second before Stop and are still
  // alive here. After 0.55 s in all, even the youngest has passed its half second.
  engine.RunFor(0.25);
  EXPECT_GT(system->ParticleCount(), 0);
  EXPECT_LT(system->ParticleCount(), before);
  engine.RunFor(0.3);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsAlive());
}

TEST(ParticleCounts, ClearRemovesEveryParticleAndPlayingGoesOn) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    s.looping = true;
    s.rateOverTime = 100;
  });
  engine.RunFor(0.5);
  // Clear empties the system without ending emission, so the looping system still counts as alive.
  // Only when Stop has ended the emission does a second Clear leave nothing alive.
  system->Clear();
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_TRUE(system->IsAlive());  // still emitting
  engine.RunFor(0.1);
  EXPECT_GT(system->ParticleCount(), 0);
  system->Stop();
  system->Clear();
  EXPECT_FALSE(system->IsAlive());
}

TEST(ParticleCounts, MaxParticlesCapsEmission) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    s.maxParticles = 50;
    // The burst alone is ten times the cap, and the rate keeps asking for more afterwards. No
    // particle dies during the run, so no place comes free.
    s.bursts = {{0, 500}};
    s.rateOverTime = 100;
  });
  engine.RunFor(0.5);
  EXPECT_EQ(system->ParticleCount(), 50);
}

// A rate written far past any use (or below zero) owes no more than the system holds, where it
// once turned into an int it did not fit, even with the largest cap.
TEST(ParticleCounts, AnyRateEmitsWithinTheCap) {
  for (const float rate : {1e30f, -1e30f}) {
    testing_support::TestEngine engine;
    ParticleSystem* system = AddSystem(*engine, [rate](ParticleSystem& s) {
      s.maxParticles = 40;
      s.rateOverTime = rate;
      s.duration = 1e30f;
    });
    engine.Step(3);
    EXPECT_EQ(system->ParticleCount(), rate > 0 ? 40 : 0) << rate;
  }
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    // The setting itself is no limit here, so the count shows that kMostParticles holds even when
    // maxParticles is larger.
    s.maxParticles = std::numeric_limits<int>::max();
    s.rateOverTime = 1e30f;
  });
  engine.Step(2);
  EXPECT_EQ(system->ParticleCount(), ParticleSystem::kMostParticles);
}

TEST(ParticlePlayback, WithoutPlayOnAwakeNothingHappensUntilPlay) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    s.playOnAwake = false;
    s.bursts = {{0, 5}};
  });
  engine.RunFor(0.5);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsAlive());
  // Play changes the state at once, but the burst due at time 0 is fired by the next frame.
  system->Play();
  EXPECT_TRUE(system->IsPlaying());
  engine.Step(1);
  EXPECT_EQ(system->ParticleCount(), 5);
}

TEST(ParticlePlayback, PlayRestartsTheCycleKeepingLiveParticles) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) { s.bursts = {{0, 5}}; });
  // The first cycle is over, but its five particles live on. Play sets the cycle time back to 0,
  // which makes the burst due again, and five more make 10.
  engine.RunFor(2);
  ASSERT_FALSE(system->IsPlaying());
  system->Play();
  EXPECT_FLOAT_EQ(system->CycleTime(), 0);
  engine.Step(1);
  EXPECT_EQ(system->ParticleCount(), 10);
}

TEST(ParticlePlayback, GameTimeScaleFreezesItUnlessItRunsOnRealTime) {
  testing_support::TestEngine engine;
  ParticleSystem* scaled = AddSystem(*engine, [](ParticleSystem& s) { s.rateOverTime = 60; });
  ParticleSystem* real = AddSystem(*engine, [](ParticleSystem& s) {
    s.rateOverTime = 60;
    s.useUnscaledTime = true;
  });
  // With the scale at 0 game time stands still, so the first system emits nothing. The other
  // counts real seconds: half a second at 60 per second is 30.
  engine->GetTime().timeScale = 0;
  engine.RunFor(0.5);
  EXPECT_EQ(scaled->ParticleCount(), 0);
  EXPECT_NEAR(real->ParticleCount(), 30, 1);
}

TEST(ParticlePlayback, DestroyWhenDoneRemovesTheObjectOnceEverythingDied) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    s.destroyWhenDone = true;
    s.duration = 0.2f;
    s.startLifetime = 0.5f;
    s.bursts = {{0, 5}};
  });
  // The system and its object are destroyed during the run, so the test holds a Ref, which turns
  // false, and does not touch the plain pointer afterwards.
  eng::Ref<eng::GameObject> object(&system->Object());
  // Emission ends at 0.2 s, but the burst lives until 0.5 s. The object must therefore still exist
  // at 0.4 s and be gone by 0.6 s.
  engine.RunFor(0.4);
  EXPECT_TRUE(object);
  engine.RunFor(0.2);
  EXPECT_FALSE(object);
}

// ---- Where particles are born and how they move ---------------------------------------------

struct ShapeCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  eng::EmitterShape shape;
  std::function<void(const eng::Particle&)> check;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ParticleShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ParticleShapes, BirthPositionsAndDirectionsFollowTheShape) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    // Emit creates the particles without a frame passing, so the checks see positions and
    // velocities as they were at birth.
    s.playOnAwake = false;
    s.shape = GetParam().shape;
    s.startSpeed = 2;
    s.radius = 2;
    s.angle = 30;
    s.boxSize = {2, 1};
  });
  system->Emit(200);
  ASSERT_EQ(system->ParticleCount(), 200);
  for (const eng::Particle& p : system->Particles()) {
    // The shape chooses the direction and startSpeed the length, so the speed is 2 for all four
    // shapes.
    EXPECT_NEAR(p.velocity.Length(), 2, 1e-4);
    GetParam().check(p);
  }
}

// For a direction of length 1, the y part is the cosine of its angle from straight up. An angle of
// at most 30 degrees therefore means y of at least 0.866.
const float kCosThirty = std::cos(30 * eng::kDegToRad);

INSTANTIATE_TEST_SUITE_P(
    ParticleSystem, ParticleShapes,
    ::testing::Values(
        ShapeCase{"Point", eng::EmitterShape::Point,
                  [](const eng::Particle& p) { EXPECT_EQ(p.position, Vec2{}); }},
        ShapeCase{"CircleOutwardsFromInside", eng::EmitterShape::Circle,
                  [](const eng::Particle& p) {
                    EXPECT_LE(p.position.Length(), 2 + 1e-4);
                    // A particle born almost at the centre has no meaningful outward direction to
                    // compare, so it is left out.
                    if (p.position.Length() > 1e-3f) {
                      EXPECT_NEAR(Vec2::Dot(p.position.Normalized(), p.velocity.Normalized()), 1, 1e-3);
                    }
                  }},
        ShapeCase{"ConeUpWithinItsAngle", eng::EmitterShape::Cone,
                  [](const eng::Particle& p) {
                    // A cone's particles start on a flat line at y 0, up to the radius on either
                    // side, and spread upwards from there.
                    EXPECT_LE(std::fabs(p.position.x), 2 + 1e-4);
                    EXPECT_EQ(p.position.y, 0);
                    EXPECT_GE(p.velocity.Normalized().y, kCosThirty - 1e-4);
                  }},
        ShapeCase{"BoxUpFromInside", eng::EmitterShape::Box,
                  [](const eng::Particle& p) {
                    // The box size is its full width and height around the emitter, so 2 by 1
                    // reaches 1 sideways and 0.5 up and down.
                    EXPECT_LE(std::fabs(p.position.x), 1 + 1e-4);
                    EXPECT_LE(std::fabs(p.position.y), 0.5 + 1e-4);
                    EXPECT_EQ(p.velocity, (Vec2{0, 2}));
                  }}),
    [](const ::testing::TestParamInfo<ShapeCase>& shape) { return std::string(shape.param.name); });

TEST(ParticleShapes, PointAndConeSpreadTheirDirections) {
  testing_support::TestEngine engine;
  ParticleSystem* point = AddSystem(*engine, [](ParticleSystem& s) {
    s.playOnAwake = false;
    s.shape = eng::EmitterShape::Point;
    s.startSpeed = 1;
  });
  ParticleSystem* cone = AddSystem(*engine, [](ParticleSystem& s) {
    s.playOnAwake = false;
    s.shape = eng::EmitterShape::Cone;
    s.angle = 30;
    s.startSpeed = 1;
  });
  point->Emit(100);
  cone->Emit(100);
  std::set<int> quadrants;
  // Numbers the quadrants 0 to 3: a positive x adds 2 and a positive y adds 1, so a velocity of
  // (-0.6, 0.8) falls in quadrant 1.
  for (const eng::Particle& p : point->Particles()) quadrants.insert((p.velocity.x > 0) * 2 + (p.velocity.y > 0));
  EXPECT_EQ(quadrants.size(), 4u);
  int wide = 0;
  // At speed 1 the x part is the sine of the angle from straight up, so this counts particles
  // leaning more than 20 degrees. The shape test holds the upper limit of 30; this one would
  // notice a cone that had become too narrow.
  for (const eng::Particle& p : cone->Particles()) wide += std::fabs(p.velocity.x) > std::sin(20 * eng::kDegToRad);
  EXPECT_GT(wide, 0);
}

TEST(ParticleMotion, GravityPullsDownInTheWorldEvenOnATurnedEmitter) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    s.gravityModifier = 1;
    s.bursts = {{0, 1}};
  });
  // If gravity followed the emitter's own axes, the particle would drift sideways after this
  // quarter turn. Drawing gives world positions, so x has to stay at 0 while y falls by about 4.9.
  system->GetTransform().SetLocalRotation(90);
  engine.RunFor(1);
  BatchRecorder recorder;
  system->Draw(recorder);
  ASSERT_EQ(recorder.batches.size(), 1u);
  const Vec2 at = Centre(recorder.batches[0], 0);
  EXPECT_NEAR(at.x, 0, 1e-3);
  EXPECT_NEAR(at.y, -0.5 * 9.81, 0.15);  // a second's fall
}

TEST(ParticleMotion, DragSlowsParticles) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    // A box of no size puts the birth at the emitter and sends the particle straight up, so the y
    // velocity is its whole speed.
    s.shape = eng::EmitterShape::Box;
    s.boxSize = {0, 0};
    s.startSpeed = 4;
    s.drag = 1;
    s.bursts = {{0, 1}};
  });
  engine.RunFor(0.5);
  const float speed = system->Particles()[0].velocity.y;
  // The factor e^-0.5 is about 0.61, which leaves roughly 2.43 of the starting 4, between the
  // bounds 2.2 and 2.6.
  EXPECT_LT(speed, 4 * 0.65f);
  EXPECT_GT(speed, 4 * 0.55f);  // about e^-0.5 of the start
}

TEST(ParticleMotion, LocalParticlesFollowTheEmitterAndWorldParticlesStayBehind) {
  testing_support::TestEngine engine;
  auto burst = [](eng::SimulationSpace space) {
    // The space is captured by value because the returned function runs after this call has ended.
    return [space](ParticleSystem& s) {
      s.simulationSpace = space;
      s.bursts = {{0, 1}};
    };
  };
  ParticleSystem* local = AddSystem(*engine, burst(eng::SimulationSpace::Local));
  ParticleSystem* world = AddSystem(*engine, burst(eng::SimulationSpace::World));
  // Moved before the first frame, so both bursts are born at x 2. The later move to x 5 is
  // followed by no frame, so any difference comes from how Draw places the particles.
  for (ParticleSystem* s : {local, world}) s->GetTransform().SetLocalPosition({2, 1, 0});
  engine.Step(1);
  for (ParticleSystem* s : {local, world}) s->GetTransform().SetLocalPosition({5, 1, 0});
  // Both systems draw into one recorder, so batch 0 is the local system and batch 1 the world one.
  BatchRecorder recorder;
  local->Draw(recorder);
  world->Draw(recorder);
  ASSERT_EQ(recorder.batches.size(), 2u);
  EXPECT_NEAR(Centre(recorder.batches[0], 0).x, 5, 1e-4);
  EXPECT_NEAR(Centre(recorder.batches[1], 0).x, 2, 1e-4);
  EXPECT_NEAR(Centre(recorder.batches[1], 0).y, 1, 1e-4);
}

// ---- Drawing ---------------------------------------------------------------------------------

eng::AssetRef<eng::Sprite> MakeSprite(const char* name, float w, float h) {
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = name;
  // The region's width and height give the sprite its proportions, and no image has to be loaded.
  sprite->region = {0, 0, w, h};
  return {name, sprite};
}

TEST(ParticleDrawing, OneBatchOfQuadsPerSprite) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    s.sprites = {MakeSprite("a", 60, 30), MakeSprite("b", 30, 30), MakeSprite("c", 30, 60)};
    // With 60 births over three sprites it is next to impossible that one of them is never picked,
    // so three batches can be expected.
    s.bursts = {{0, 60}};
  });
  engine.Step(1);
  BatchRecorder recorder;
  system->Draw(recorder);
  ASSERT_EQ(recorder.batches.size(), 3u);
  std::set<const eng::Sprite*> sprites;
  size_t quads = 0;
  for (const auto& batch : recorder.batches) {
    sprites.insert(batch.sprite);
    // Each quad has four vertices and two triangles, hence six indices; 60 quads make 240 vertices
    // and 360 indices over all batches.
    ASSERT_EQ(batch.indices.size(), batch.vertices.size() / 4 * 6);
    quads += batch.vertices.size() / 4;
  }
  EXPECT_EQ(sprites.size(), 3u);
  EXPECT_EQ(quads, 60u);
}

TEST(ParticleDrawing, ASpriteNamedTwiceIsPickedMoreOftenYetDrawnInOneBatch) {
  testing_support::TestEngine engine;
  const auto star = MakeSprite("star", 30, 30);
  ParticleSystem* system = AddSystem(*engine, [&](ParticleSystem& s) {
    s.sprites = {star, star, star, MakeSprite("dot", 30, 30)};
    s.bursts = {{0, 200}};
  });
  engine.Step(1);
  BatchRecorder recorder;
  system->Draw(recorder);
  ASSERT_EQ(recorder.batches.size(), 2u);
  // The order of the batches is not part of the test, so the star's batch is found by its sprite.
  const auto& stars = recorder.batches[0].sprite == star.Get() ? recorder.batches[0] : recorder.batches[1];
  // Three of the four entries are the star, so it should get about 150 of 200 particles. Picks are
  // random, and 25 is about four standard deviations.
  EXPECT_NEAR(static_cast<double>(stars.vertices.size() / 4), 150, 25);
}

TEST(ParticleDrawing, WithoutSpritesOneUntexturedBatch) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) { s.bursts = {{0, 7}}; });
  engine.Step(1);
  BatchRecorder recorder;
  system->Draw(recorder);
  ASSERT_EQ(recorder.batches.size(), 1u);
  EXPECT_EQ(recorder.batches[0].sprite, nullptr);
  EXPECT_EQ(recorder.batches[0].vertices.size(), 28u);
}

TEST(ParticleDrawing, SizeIsTheSpritesLongerSideAndFollowsTheLifetimeCurves) {
  testing_support::TestEngine engine;
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    s.sprites = {MakeSprite("wide", 60, 30)};
    s.startLifetime = 1;
    s.startSize = 2;
    // Size and colour both fade in a straight line over a life of one second, so the run of half a
    // second below should show about half of each.
    s.sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    s.colorOverLifetime.keys = {{0, eng::Color{1, 1, 1, 1}}, {1, eng::Color{1, 0, 0, 0}}};
    s.color = {1, 1, 1, 0.5f};
    s.bursts = {{0, 1}};
  });
  engine.Step(1);
  BatchRecorder atBirth;
  system->Draw(atBirth);
  engine.RunFor(0.5);
  BatchRecorder halfway;
  system->Draw(halfway);

  // These differences are the width and height only while the quad is not rotated: corners 0 and 1
  // share an edge along x, corners 1 and 2 an edge along y.
  auto width = [](const BatchRecorder& r) { return r.batches[0].vertices[1].position.x - r.batches[0].vertices[0].position.x; };
  auto height = [](const BatchRecorder& r) { return r.batches[0].vertices[2].position.y - r.batches[0].vertices[1].position.y; };
  // The longer side of the 60 by 30 sprite takes the full size of 2, and the shorter keeps the
  // proportion at 1. One frame of shrinking stays within the tolerance.
  EXPECT_NEAR(width(atBirth), 2, 0.05);
  EXPECT_NEAR(height(atBirth), 1, 0.05);
  EXPECT_NEAR(width(halfway), 1, 0.05);
  const eng::Color c = halfway.batches[0].vertices[0].color;
  EXPECT_NEAR(c.g, 0.5, 0.03);
  EXPECT_NEAR(c.a, 0.25, 0.02);  // the gradient's half, times the tint's
}

// ---- Repeatable runs -------------------------------------------------------------------------

std::vector<eng::Particle> RunTwentyFrames(std::uint64_t seed, bool disturbEngineRandom) {
  testing_support::TestEngine engine;
  // Seeded before the system is created, so that whatever the system takes from the engine's
  // generator depends on this seed.
  engine->GetRandom().Seed(seed);
  ParticleSystem* system = AddSystem(*engine, [](ParticleSystem& s) {
    s.shape = eng::EmitterShape::Point;
    // Ranges instead of fixed values let the random numbers show in the particles; equal runs of
    // constant values would prove little.
    s.startSpeed = {1, 5};
    s.startSize = {0.1f, 0.3f};
    s.rotationSpeed = {-90, 90};
    // Twenty frames of a sixtieth of a second at this rate give about 40 particles to compare.
    s.rateOverTime = 120;
  });
  for (int i = 0; i < 20; ++i) {
    // Takes a number before each frame, as other game code might. A system that drew from the
    // engine's generator while running would then get different values.
    if (disturbEngineRandom) engine->GetRandom().Value();
    engine.Step(1);
  }
  // Copies the particles out, because the engine and its system are destroyed on return.
  return {system->Particles().begin(), system->Particles().end()};
}

// Compares exactly and in order, with no tolerance, since a repeated run has to match to the last
// bit. Velocity and colour are not compared, so a difference there shows only once it moves a
// particle.
bool SameParticles(const std::vector<eng::Particle>& a, const std::vector<eng::Particle>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!(a[i].position == b[i].position) || a[i].size != b[i].size || a[i].rotation != b[i].rotation) return false;
  return true;
}

TEST(ParticleSeeds, OneEngineSeedRepeatsARunExactly) {
  const auto first = RunTwentyFrames(7, false);
  // Two empty runs would compare as equal, so there must be particles before the match means
  // anything.
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(SameParticles(first, RunTwentyFrames(7, false)));
  // Another seed must give other particles; otherwise the match above would also pass for a system
  // that ignores the seed.
  EXPECT_FALSE(SameParticles(first, RunTwentyFrames(8, false)));
}

TEST(ParticleSeeds, OtherUsersOfTheEnginesNumbersDoNotChangeTheEffect) {
  EXPECT_TRUE(SameParticles(RunTwentyFrames(7, false), RunTwentyFrames(7, true)));
}

}  // namespace
}  // namespace fx_test

/*
 * Tests a particle system by making one that emits nothing, giving it the few settings a case is
 * about, and moving time on. StepFrames runs whole frames of 0.02 s, while Simulate takes a step
 * of its own length in seconds. A new system plays at once, so a case makes its settings before
 * the first step. A particle begins to age in the step after its birth, and many of the numbers
 * below rest on that. The probes are behaviours on the system's own object, where they record its
 * callbacks.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

/// A system that emits nothing until a case says so; it plays at once.
Handle<ParticleSystem> MakeSystem(std::string name = "system") {
    const auto system = SceneObject::New(std::move(name))->AddComponent<ParticleSystem>();
    system->RateOverTime = 0;
    system->Shape = ParticleShape::Point;
    return system;
}

std::string Show(Vector3 vector) {
    return Format("({0}, {1}, {2})", vector.x, vector.y, vector.z);
}

std::vector<Vector3> Positions(const ParticleSystem& system) {
    std::vector<Vector3> positions;
    for (const Particle& particle : system.Particles()) positions.push_back(particle.position);
    return positions;
}

TEST(ParticleSystem, TheRateAndTheCapCountWhatIsEmitted) {
    const auto system = MakeSystem();
    // 50 a second over frames of 0.02 s is one particle a frame, so ten frames give 10.
    system->RateOverTime = 50;
    StepFrames(10);
    EXPECT_EQ(system->ParticleCount(), 10);

    // The cap holds for particles that already live too: the next frame cuts the 10 down to 3.
    system->MaxParticles = 3;
    StepFrames();
    EXPECT_EQ(system->ParticleCount(), 3);
}

TEST(ParticleSystem, BurstsRepeatByTheirIntervalAndWithEachCycle) {
    const auto system = MakeSystem();
    system->Duration = 0.5f;
    system->Bursts = {{.Time = 0.05f, .Count = 5, .Cycles = 3, .Interval = 0.1f}};
    // Frames of 0.02 s: the repeats come at 0.05, 0.15 and 0.25 s, and again half a second later.
    const std::vector<std::pair<int, int>> framesAndCounts = {{2, 0},   {3, 5},   {8, 10},
                                                              {20, 15}, {27, 15}, {28, 20}};
    int frames = 0;
    for (const auto& [until, count] : framesAndCounts) {
        // The table counts frames from the start, and std::exchange hands back the count reached
        // so far, so only the difference is stepped: 2, then 3 - 2 = 1, then 8 - 3 = 5.
        StepFrames(until - std::exchange(frames, until));
        EXPECT_EQ(system->ParticleCount(), count) << "after " << until << " frames";
    }
}

TEST(ParticleSystem, ParticlesDieAtTheEndOfTheirLifetimeAndTheSystemEndsWithTheLast) {
    const auto system = MakeSystem();
    system->Looping = false;
    system->Duration = 0.05f;
    // Born in the first frame, the particles are 0.06 s old after four frames, below the shortest
    // lifetime, and 0.10 s old after six, beyond the longest. The outcome is thus the same
    // whatever lifetimes are drawn.
    system->StartLifetime = {0.07f, 0.09f};
    system->Bursts = {{.Count = 4}};
    StepFrames(4);
    EXPECT_EQ(system->ParticleCount(), 4);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());
    // Four frames are 0.08 s, but without looping the clock stands still at the duration.
    EXPECT_FLOAT_EQ(system->Time(), 0.05f);
    StepFrames(2);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

TEST(ParticleSystem, StopEndsTheEmissionAndClearTheParticles) {
    const auto system = MakeSystem();
    system->RateOverTime = 50;
    StepFrames(3);
    // Stopping ends the emission but leaves the three particles alive, and the system counts as
    // playing for as long as they live. With them cleared, the next frame ends it.
    system->Stop();
    StepFrames(3);
    EXPECT_EQ(system->ParticleCount(), 3);
    EXPECT_TRUE(system->IsPlaying());
    system->Clear();
    StepFrames();
    EXPECT_FALSE(system->IsPlaying());
}

TEST(ParticleSystem, TheStartDelayHoldsBackTheFirstEmission) {
    const auto system = MakeSystem();
    system->Bursts = {{.Count = 1}};
    // The system has been playing since it was made, so it is stopped, given its delay and played
    // again, for the new run to begin with the delay.
    system->Stop();
    system->SetStartDelayMultiplier(0.09f);
    EXPECT_EQ(system->StartDelay, ParticleRange(0.09f));
    system->Play();
    StepFrames(4);
    EXPECT_EQ(system->ParticleCount(), 0);
    // Four frames reach 0.08 s, short of the delay; the fifth reaches 0.10 s, which leaves 0.01 s
    // on the system's own clock.
    StepFrames();
    EXPECT_EQ(system->ParticleCount(), 1);
    EXPECT_NEAR(system->Time(), 0.01f, 1e-5f);

    // For a range the multiplier becomes the upper end, and the lower end keeps its proportion: 4
    // / 2 doubles {1, 2} to {2, 4}.
    system->StartDelay = {1, 2};
    system->SetStartDelayMultiplier(4);
    EXPECT_EQ(system->StartDelay, ParticleRange(2.0f, 4.0f));
}

TEST(ParticleSystem, OverItsLifetimeAParticleChangesSizeAndColourByTheCurveAndTheGradient) {
    const auto system = MakeSystem();
    system->StartLifetime = 1;
    system->StartSize = 2;
    system->StartColor = Color{1, 0.5f, 1, 1};
    system->Bursts = {{.Count = 1}};
    system->Simulate(0.01f);
    // This reference is read again after the next Simulate, so the case relies on the particle
    // keeping its place in the list.
    const Particle& particle = system->Particles()[0];
    EXPECT_EQ(system->SizeOf(particle), 2) << "without keys, the start values";
    EXPECT_EQ(system->ColorOf(particle), system->StartColor.Min);

    // Both keys have slopes of 2, so the curve is a straight line from 1 to 3. At half the
    // lifetime it gives 2, times the start size of 2 makes 4. The gradient gives (0.5, 1, 1, 0.5)
    // there, which is multiplied by the start colour channel by channel.
    system->SizeOverLifetime = Curve({{0, 1, 2, 2}, {1, 3, 2, 2}});
    system->ColorOverLifetime.keys = {{0, Color{1, 1, 1, 1}}, {1, Color{0, 1, 1, 0}}};
    system->Simulate(0.5f);
    EXPECT_FLOAT_EQ(system->SizeOf(particle), 4);
    EXPECT_EQ(system->ColorOf(particle), (Color{0.5f, 0.5f, 1, 0.5f}));
}

TEST(ParticleSystem, SettingsBeyondReasonNeitherHangNorOverflow) {
    const auto system = MakeSystem();
    system->RateOverTime = INFINITY;
    system->Duration = 0;
    system->MaxParticles = INT_MAX;
    // With no interval, repeats counted one by one would take about two thousand million rounds,
    // and count times cycles does not fit an int. The emission has to be bounded before it is
    // added up.
    const ParticleBurst endless{.Time = -1, .Count = INT_MAX, .Cycles = INT_MAX, .Interval = 0};
    system->Bursts = {endless, endless};
    system->StartLifetime = NAN;
    system->Simulate(1e30f);
    EXPECT_EQ(system->ParticleCount(), 100'000);
    // The system's own limit of 100,000 holds although MaxParticles asks for more. A lifetime that
    // is not a number counts as over, so even a step of no length removes the particles.
    system->Simulate(0);
    EXPECT_EQ(system->ParticleCount(), 0);
}

// Counts the stop callbacks. With `replay` it calls Play from inside the callback, while the
// system is still dealing with its end.
struct StopProbe : Behaviour, ParticleStopHandler {
    int stops = 0;
    bool replay = false;

    void OnParticleSystemStopped(ParticleSystem& system) override {
        ++stops;
        if (replay) system.Play();
    }
};

TEST(ParticleSystem, EachStopActionRunsOnceTheSystemHasEnded) {
    for (const StopAction action :
         {StopAction::None, StopAction::Disable, StopAction::Destroy, StopAction::Callback}) {
        SCOPED_TRACE(EnumName(action));
        const auto system = MakeSystem();
        system->Looping = false;
        system->Duration = 0.05f;
        system->StartLifetime = 0.03f;
        system->Bursts = {{.Count = 1}};
        system->StopAction = action;
        const auto probe = system->Owner().AddComponent<StopProbe>();
        int heard = 0;
        // Kept in a local variable, this count can still be read after the Destroy case, when the
        // handle is empty and the probe must not be touched. The Callback action is to reach both
        // the handler and this event, the others neither.
        system->Stopped += [&] { ++heard; };

        // The particle dies in the third frame, when the emission ends too.
        StepFrames(2);
        EXPECT_TRUE(system->IsPlaying());
        StepFrames();
        ASSERT_EQ(static_cast<bool>(system), action != StopAction::Destroy);
        if (system) {
            EXPECT_FALSE(system->IsPlaying());
            EXPECT_EQ(system->Owner().IsActiveSelf(), action != StopAction::Disable);
            EXPECT_EQ(probe->stops, action == StopAction::Callback ? 1 : 0);
        }
        EXPECT_EQ(heard, action == StopAction::Callback ? 1 : 0);
    }
}

TEST(ParticleSystem, AStopCallbackMayPlayTheSystemAgain) {
    const auto system = MakeSystem();
    system->Looping = false;
    system->Duration = 0.05f;
    system->StartLifetime = 0.03f;
    system->Bursts = {{.Count = 1}};
    system->StopAction = StopAction::Callback;
    const auto probe = system->Owner().AddComponent<StopProbe>();
    probe->replay = true;

    // Each cycle takes three frames: the particle is born in the first and dies in the third.
    StepFrames(3);
    EXPECT_EQ(probe->stops, 1);
    EXPECT_TRUE(system->IsPlaying());
    // The fourth frame is the first of the second cycle, so the burst has gone off again. Five
    // more make nine frames, three whole cycles, hence three stops.
    StepFrames();
    EXPECT_EQ(system->ParticleCount(), 1);
    StepFrames(5);
    EXPECT_EQ(probe->stops, 3);
}

TEST(ParticleSystem, EachShapeStartsItsParticlesInsideIt) {
    struct Case {
        ParticleShape shape;
        /// Of a start position and a start velocity of speed 1.
        std::function<bool(Vector3, Vector3)> fits;
    };
    const Vector3 z(0, 0, 1);
    const float coneCos = std::cos(glm::radians(30.0f));
    const Case cases[] = {
        {ParticleShape::Point, [&](Vector3 at, Vector3 velocity) { return at == Vector3() && velocity == z; }},
        {ParticleShape::Cone,
         [&](Vector3 at, Vector3 velocity) {
             // The base is a disc of radius 2 at z = 0. At speed 1 the z of the velocity is the
             // cosine of its angle to the axis, so it may not fall below cos 30°. The dot product
             // of the flat parts shows that particles lean outwards, never towards the axis.
             return at.z == 0 && glm::length(at) <= 2.0001f && velocity.z >= coneCos - 1e-5f &&
                    glm::dot(Vector2(at), Vector2(velocity)) >= -1e-5f;
         }},
        {ParticleShape::Sphere,
         [&](Vector3 at, Vector3 velocity) {
             // A cross product near zero means that the velocity lies along the line from the
             // centre, and the sign of the dot product that it points away from it.
             return glm::length(at) <= 2.0001f && glm::length(glm::cross(at, velocity)) < 1e-4f &&
                    glm::dot(at, velocity) >= 0;
         }},
        {ParticleShape::Box,
         [&](Vector3 at, Vector3 velocity) {
             // The box is centred on the object, so a size of {2, 4, 6} reaches 1, 2 and 3 to
             // either side.
             return glm::all(glm::lessThanEqual(glm::abs(at), Vector3(1, 2, 3))) && velocity == z;
         }},
    };
    for (const Case& shapeCase : cases) {
        SCOPED_TRACE(EnumName(shapeCase.shape));
        const auto system = MakeSystem();
        system->Shape = shapeCase.shape;
        system->Radius = 2;
        system->ConeAngle = 30;
        system->BoxSize = {2, 4, 6};
        system->StartSpeed = 1;
        system->Bursts = {{.Count = 200}};
        // One short step lets the burst go off. Newborn particles have not moved yet, so their
        // positions are still the start positions, despite the speed of 1.
        system->Simulate(0.01f);
        ASSERT_EQ(system->ParticleCount(), 200);

        float low = INFINITY, high = -INFINITY;
        for (const Particle& particle : system->Particles()) {
            EXPECT_TRUE(shapeCase.fits(particle.position, particle.velocity))
                << Show(particle.position) << " " << Show(particle.velocity);
            low = std::min(low, particle.position.x);
            high = std::max(high, particle.position.x);
        }
        // Filled, not a point, except for the point.
        EXPECT_EQ(high - low > 1, shapeCase.shape != ParticleShape::Point);
    }
}

TEST(ParticleSystem, LocalParticlesFollowTheirObjectAndWorldParticlesStay) {
    for (const SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        SCOPED_TRACE(EnumName(space));
        const auto system = MakeSystem();
        system->SimulationSpace = space;
        system->StartSpeed = 0;
        system->Bursts = {{.Count = 1}};
        // The particle is born with the object at 10, and the object then moves to 20 without
        // another frame. Taken to the world, a local particle comes out at 20 and a world one at
        // 10.
        system->GetTransform().SetPosition({10, 0, 0});
        StepFrames();
        system->GetTransform().SetPosition({20, 0, 0});
        const Vector3 world = system->SimulationToWorld() * Vector4(system->Particles()[0].position, 1);
        EXPECT_EQ(world, Vector3(space == SimulationSpace::Local ? 20 : 10, 0, 0));
    }
}

TEST(ParticleSystem, GravityPullsInTheWorldWhateverTheObjectsTurn) {
    const auto system = MakeSystem();
    system->StartSpeed = 0;
    system->GravityModifier = 1;
    system->Bursts = {{.Count = 1}};
    system->GetTransform().SetEulerAngles({0, 0, 90});
    system->Simulate(0.01f);
    // The first step only gives birth to the particle; this one lets gravity work on it for 0.5 s,
    // which makes -4.905 in y. Pulled along the object's turned axes instead, it would move along
    // the world's x.
    system->Simulate(0.5f);
    // The 3x3 part leaves out the translation, which has no meaning for a velocity.
    const Vector3 velocity = glm::mat3(system->SimulationToWorld()) * system->Particles()[0].velocity;
    EXPECT_NEAR(velocity.x, 0, 1e-4f);
    EXPECT_NEAR(velocity.y, -9.81f * 0.5f, 1e-4f);
}

TEST(ParticleSystem, AFixedSeedRepeatsTheParticles) {
    const auto run = [](int seed) {
        Random::Seed(seed);
        const auto system = MakeSystem();
        system->Shape = ParticleShape::Sphere;
        system->RateOverTime = 100;
        system->StartSpeed = {1, 3};
        system->StartLifetime = {0.1f, 0.5f};
        StepFrames(30);
        const auto positions = Positions(*system);
        // The random sequence is shared, so a system left alive would draw from it during the next
        // run and change the result.
        system->Owner().DestroyNow();
        return positions;
    };
    const auto first = run(7);
    // Without enough particles the comparisons below could hold for empty lists.
    EXPECT_GT(first.size(), 10U);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

// Keeps the name of the other object for each hit, in order, so that both the count and the target
// can be checked.
struct CollisionProbe : Behaviour, ParticleCollisionHandler {
    std::vector<std::string> hits;

    void OnParticleCollision(SceneObject& other) override { hits.push_back(other.Name()); }
};

TEST(ParticleSystem, ParticlesBounceOffCollidersAndTellTheObjectWhatTheyHit) {
    const auto wall = SceneObject::New("wall")->AddComponent<BoxCollider>();
    wall->GetTransform().SetPosition({0, 0, 1});
    wall->Size = {10, 10, 0.2f};
    const auto system = MakeSystem();
    system->StartSpeed = 10;
    system->Bursts = {{.Count = 2}};
    const auto probe = system->Owner().AddComponent<CollisionProbe>();

    // At 0.2 units a frame the particles fly past the wall in this time, so an empty list means
    // that they were not stopped.
    StepFrames(10);
    EXPECT_THAT(probe->hits, testing::IsEmpty()) << "collisions are off";
    system->Clear();
    system->Collision = true;
    system->Bounce = 0.5f;
    system->LifetimeLoss = 0.5f;
    // The burst has already gone off, so the system is started afresh to emit it again with the
    // new settings.
    system->Stop();
    system->Play();
    // Born in the first frame, 0.2 units a frame, the wall's face at 0.9.
    StepFrames(7);
    EXPECT_THAT(probe->hits, testing::ElementsAre("wall", "wall"));
    for (const Particle& particle : system->Particles()) {
        // The speed of 10 is turned round and halved by the bounce. The flight itself takes little
        // more than 0.1 s, so an age above 2.5 can only come from the lifetime lost in the hit.
        EXPECT_FLOAT_EQ(particle.velocity.z, -5);
        EXPECT_LT(particle.position.z, 0.9f);
        EXPECT_GT(particle.age, 2.5f);
    }

    // The wall now stands in the way back. At 5 units a second the particles cover 2 units in 20
    // frames, from below 0.9 to beyond the face at -0.9, so they do meet it.
    wall->GetTransform().SetPosition({0, 0, -1});
    system->CollidesWith = LayerMask{0};
    StepFrames(20);
    EXPECT_EQ(probe->hits.size(), 2U) << "the wall's layer is left out";
}

}  // namespace
}  // namespace gamehost::test

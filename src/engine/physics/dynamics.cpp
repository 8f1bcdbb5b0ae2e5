/*
 * Mirrors the dynamic bodies and the solid obstacles near them in a Bullet world and steps that
 * world. World::Step first brings the lasting twins into line with the tracker's probes, then
 * builds joint twins for this one step, runs the substeps and closes the step on each body. Twins
 * of bodies and obstacles are kept between steps and replaced only when they stop matching.
 */
#include "engine/physics/dynamics.h"

#include <deque>
#include <map>

#include "engine/physics/body_twin.h"
#include "engine/physics/joint_twin.h"

namespace klomb {
namespace {

constexpr int kSubsteps = 2;
constexpr float kSubstep = Clock::kPhysicsStep / kSubsteps;
constexpr float kWorldReach = 4000;
constexpr int kMostTwins = 8192;

/// Decides which twins collide.
class Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration& configuration, const PhysicsSettings& settings)
        : btCollisionDispatcher(&configuration), _settings(settings) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Neither of the two could be pushed.
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
        if (!a->isActive() && !b->isActive()) return false;
        // The floor is added without a twin, so layers, triggers and joints have no say in what
        // rests on it.
        if (!Twin::Of(*a) || !Twin::Of(*b)) return true;
        const Twin::Filter& one = Twin::Of(*a)->GetFilter();
        const Twin::Filter& other = Twin::Of(*b)->GetFilter();
        return one.solid && other.solid && _settings.LayersMeet(one.layer, other.layer) &&
               !(one.body && other.body && one.body->IsJoinedTo(*other.body));
    }

private:
    const PhysicsSettings& _settings;
};

}  // namespace

class Dynamics::World {
public:
    explicit World(const PhysicsSettings& settings)
        : _settings(settings), _dispatcher(_configuration, settings) {
        // Both callbacks are globals in Bullet and so apply to each world in the process. Friction
        // is averaged: 0.2 on 0.6 gives 0.4.
        gCalculateCombinedFrictionCallback = [](auto* a, auto* b) {
            return (a->getFriction() + b->getFriction()) / 2;
        };
        // The bouncier of the two decides: 0 against 0.8 gives 0.8.
        gCalculateCombinedRestitutionCallback = [](auto* a, auto* b) {
            return std::max(a->getRestitution(), b->getRestitution());
        };
        // Slower than this, nothing bounces, so that bouncy things come to rest.
        _native.getSolverInfo().m_restitutionVelocityThreshold = 2;
        _floor.setFriction(PhysicsMaterial{}.friction);
        _native.addRigidBody(&_floor);
    }

    // The twins were given this world, so they go before it. The floor is declared after the world
    // and is therefore destroyed first, which means it has to be taken out here.
    ~World() {
        _obstacles.clear();
        _bodies.clear();
        _native.removeRigidBody(&_floor);
    }

    void Step(std::span<RigidBody* const> bodies, std::span<Joint* const> joints,
              const ColliderTracker& colliders) {
        MirrorBodies(bodies, colliders.Probes());
        const std::map<int, const Probe*> near = MirrorObstacles(colliders.Pairs());
        if (_bodies.empty()) return;

        for (const auto& body : _bodies) body->BeginStep(_settings.gravity);
        // The world keeps the address of each constraint, and a deque does not move its elements
        // as it grows. The links leave the world when this goes out of scope.
        std::deque<JointTwin> links;
        for (Joint* joint : joints) {
            links.emplace_back(_native, *joint, NativeOf(joint->Body()),
                               NativeOf(*joint->connectedBody), kSubstep);
        }
        // A float, so that the fractions below are not cut to whole numbers: obstacles move from 0
        // to 0.5 of their sweep, then from 0.5 to 1.
        for (float substep = 0; substep < kSubsteps; ++substep) {
            for (const auto& [id, probe] : near) {
                _obstacles.at(id).Move(*probe, substep / kSubsteps, (substep + 1) / kSubsteps);
            }
            for (const auto& body : _bodies) body->BeginSubstep();
            // With 0 as the most substeps, Bullet advances by just the time given and does not
            // save up or split it.
            _native.stepSimulation(kSubstep, 0);
            // Joints come parents first, so a body is put back before the joints that hang from it
            // measure their own gap.
            for (JointTwin& link : links) link.EndSubstep();
        }
        for (const auto& body : _bodies) body->EndStep();
    }

private:
    void MirrorBodies(std::span<RigidBody* const> bodies, std::span<const Probe> probes) {
        std::unordered_map<const RigidBody*, std::vector<const Probe*>> solids;
        for (const Probe& probe : probes) {
            if (probe.dynamic && probe.IsSolid()) solids[probe.body].push_back(&probe);
        }
        // A body without solid colliders gets an empty list from the lookup and is compared with
        // that. The null test has to come first, as the others use the body.
        std::erase_if(_bodies, [&](const std::unique_ptr<BodyTwin>& twin) {
            const RigidBody* body = twin->Body();
            return !body || !body->IsDynamic() || !twin->Matches(solids[body]);
        });
        // Rebuilt from scratch, since it may still point to twins that were just erased. The
        // pointers survive growth of the vector because each twin has its own allocation.
        _twinOf.clear();
        for (const auto& twin : _bodies) _twinOf[twin->Body()] = twin.get();
        for (RigidBody* body : bodies) {
            if (!body->IsDynamic() || _twinOf.contains(body)) continue;
            _bodies.push_back(std::make_unique<BodyTwin>(_native, *body, solids[body]));
            _twinOf[body] = _bodies.back().get();
        }
    }

    /// Returns the obstacles' probes by id.
    std::map<int, const Probe*> MirrorObstacles(std::span<const ProbePair> pairs) {
        // Ordered by id, so that obstacles are added and moved in the same order in each run.
        std::map<int, const Probe*> near;
        for (const auto& [a, b] : pairs) {
            // Keeps pairs with exactly one dynamic side. Two dynamic bodies already meet through
            // their own twins.
            if (a->dynamic == b->dynamic || !a->IsSolid() || !b->IsSolid()) continue;
            const Probe* obstacle = a->dynamic ? b : a;
            near[obstacle->id] = obstacle;
        }
        std::erase_if(_obstacles, [&](const auto& entry) {
            const auto found = near.find(entry.first);
            return found == near.end() || !entry.second.Matches(*found->second);
        });
        // Leaves twins that still match alone and builds just the absent ones.
        for (const auto& [id, probe] : near) _obstacles.try_emplace(id, _native, *probe);
        return near;
    }

    // An end that is not dynamic is held by the floor instead. The lookup throws for a dynamic
    // body without a twin, so MirrorBodies has to run first.
    btRigidBody& NativeOf(const RigidBody& body) {
        return body.IsDynamic() ? _twinOf.at(&body)->Native() : _floor;
    }

    const PhysicsSettings& _settings;
    // The order of these members matters: the world is built from those above it, and they must
    // outlive it.
    btDefaultCollisionConfiguration _configuration;
    Dispatcher _dispatcher;
    // Not Bullet's usual tree: that orders its nodes by address, so no two runs would be alike.
    bt32BitAxisSweep3 _broadphase{ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)),
                                  kMostTwins, nullptr, true};
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _native{&_dispatcher, &_broadphase, &_solver, &_configuration};
    btStaticPlaneShape _plane{{0, 1, 0}, 0};
    // A mass of 0 makes it static in Bullet.
    btRigidBody _floor{0, nullptr, &_plane};

    std::vector<std::unique_ptr<BodyTwin>> _bodies;
    std::unordered_map<const RigidBody*, BodyTwin*> _twinOf;
    std::map<int, ObstacleTwin> _obstacles;
};

Dynamics::Dynamics(const PhysicsSettings& settings) : _world(std::make_unique<World>(settings)) {}

Dynamics::~Dynamics() = default;

void Dynamics::Step(std::span<RigidBody* const> bodies, std::span<Joint* const> joints,
                    const ColliderTracker& colliders) {
    _world->Step(bodies, joints, colliders);
}

}  // namespace klomb

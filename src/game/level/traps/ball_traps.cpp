/*
 * Throws heavy bodies at the runner through `Launch`, with an impulse and a spin. Most `SetOff`
 * methods here spawn their balls and launch them in one go, by `ThrowSpikeBall` or
 * `DropBowlingBall`. `TrapArrows` splits the two: `SetOff` only spawns the balls as its children,
 * and each touch of the runner launches whatever bodies are below it. `TrapPush` spawns nothing
 * and launches its own body.
 */
#include "game/level/traps/ball_traps.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/model/entities.h"

namespace klomb {
namespace {

void ThrowSpikeBall(RigidBody& ball, Vec3 impulse, Vec3 spin) {
    LogInfo("Assigning force");
    Launch(ball, impulse, spin);
}

void DropBowlingBall(RigidBody& ball, Vec2 impulse, Random& random) {
    constexpr Vec3 kSpin{300, 150, 50};
    // The range is measured along up, so it has to be negative to drive the ball down: {-60, -40}
    // gives a downward impulse of 40 to 60.
    const Vec3 down = kUp * random.Range(impulse.x, impulse.y);
    Launch(ball, down, random.Range(-kSpin, kSpin));
    if (const auto shown = ball.Owner().Get<MeshRenderer>()) shown->castShadows = true;
}

}  // namespace

void TrapSpikeballData::Describe(Schema<TrapSpikeballData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("spikeBall", &TrapSpikeballData::spikeBall);
    schema.Field("_spawnVelocity", &TrapSpikeballData::_spawnVelocity);
}

void TrapSpikeballData::SetOff() {
    _animator->Play("Activate");
    // The spawned object must have a `RigidBody` of its own, since the result is dereferenced at
    // once.
    RigidBody& ball = *SpawnLoose(spikeBall, {0, 10, 5}).Get<RigidBody>();
    // Only the push along z is drawn; the downward 400 and the spin are the same for each throw.
    ThrowSpikeBall(ball, {0, -400, Rng().Range(_spawnVelocity.x, _spawnVelocity.y)}, {2000, 0, 0});
}

void TrapSpikeball3ShotData::Describe(Schema<TrapSpikeball3ShotData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("spikeBall", &TrapSpikeball3ShotData::spikeBall);
    schema.Field("_spawnVelocity", &TrapSpikeball3ShotData::_spawnVelocity);
}

void TrapSpikeball3ShotData::ReceiveEntityData() {
    // Without a carrier `_data` keeps what it had; while it is empty, `Field` yields an empty view
    // for any index.
    if (const Ref<EntityData> carrier = Owner().Get<EntityData>()) _data = carrier->GetParsedData();
}

void TrapSpikeball3ShotData::SetOff() {
    _animator->SetTrigger("Activate");
    // The balls start in a staggered row, each 1 further out in x and 3 further on in z than the
    // one before.
    for (const Vec3 muzzle : {Vec3{10, -1, 4}, Vec3{11, -1, 7}, Vec3{12, -1, 10}}) {
        Object& ball = SpawnLoose(spikeBall, muzzle);
        ball.SetLocalScale(kOne * 0.5f);
        ball.SetParent(&Owner());
    }
    // Parenting the balls to the trap is what lets this loop find them. It throws every body below
    // the trap, so one added there by content flies too.
    for (const Ref<RigidBody>& ball : Owner().AllBelow<RigidBody>()) {
        const Vec3 across = kRight * Rng().Range(_spawnVelocity.x, _spawnVelocity.y);
        // The z spin has equal ends and is therefore 300 each time, while x and y vary to either
        // side of zero.
        ThrowSpikeBall(*ball, across, Rng().Range(Vec3{-500, -1000, 300}, Vec3{500, 1000, 300}));
    }
}

std::string_view TrapSpikeball3ShotData::Field(int dataIndex) const {
    // An index outside the data gives an empty field instead of an error, which leaves the refusal
    // to the parsers.
    return dataIndex >= 0 && dataIndex < std::ssize(_data) ? Trim(_data[dataIndex]) : "";
}

std::optional<float> TrapSpikeball3ShotData::ParseFloat(int dataIndex) const {
    return klomb::ParseFloat(Field(dataIndex));
}

std::optional<int> TrapSpikeball3ShotData::ParseInt(int dataIndex) const {
    return klomb::ParseInt(Field(dataIndex));
}

std::optional<bool> TrapSpikeball3ShotData::ParseBool(int dataIndex) const {
    const std::string_view field = Field(dataIndex);
    // Just the two lower-case words count; "True" or "1" gives no value.
    if (field != "true" && field != "false") return std::nullopt;
    return field == "true";
}

std::optional<Vec2> TrapSpikeball3ShotData::ParseVector2(int dataIndex) const {
    const std::vector<std::string> parts = Split(Field(dataIndex), ',');
    const std::optional<float> x = klomb::ParseFloat(parts.front());
    const std::optional<float> y = klomb::ParseFloat(parts.back());
    // The count is tested as well as the numbers: "1,2,3" would otherwise pass as {1, 3}, and a
    // lone "5" as {5, 5}, being both front and back.
    if (parts.size() != 2 || !x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

void TrapBowlingBallRainData::Describe(Schema<TrapBowlingBallRainData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("bowlingBall", &TrapBowlingBallRainData::bowlingBall);
    schema.Field("minSpawnAmount", &TrapBowlingBallRainData::minSpawnAmount);
    schema.Field("maxSpawnAmount", &TrapBowlingBallRainData::maxSpawnAmount);
    schema.Field("spawnDistanceHorizontalMax",
                 &TrapBowlingBallRainData::spawnDistanceHorizontalMax);
    schema.Field("spawnYDistanceRange", &TrapBowlingBallRainData::spawnYDistanceRange);
    schema.Field("spawnVelocity", &TrapBowlingBallRainData::spawnVelocity);
}

void TrapBowlingBallRainData::SetOff() {
    _animator->Play("Activate");
    const float reach = spawnDistanceHorizontalMax;
    // The number is drawn once, before the first ball. With the default 4 and 12 that makes 4 to
    // 11 balls.
    for (int left = Rng().Int(minSpawnAmount, maxSpawnAmount); left > 0; --left) {
        Vec3 start = Rng().Range(Vec3{-reach, spawnYDistanceRange.x, -reach},
                                 Vec3{reach, spawnYDistanceRange.y, reach});
        // This shifts the shower towards lower z: with a reach of 3 the balls start between -5.2
        // and 2.5 in z, not between -3 and 3.
        start.z -= Rng().Range(0.5f, 2.2f);
        DropBowlingBall(*SpawnLoose(bowlingBall, start).Get<RigidBody>(), spawnVelocity, Rng());
    }
}

void TrapArrows::Describe(Schema<TrapArrows>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("bowlingBall", &TrapArrows::bowlingBall);
    schema.Required("WarningUIAnimator", &TrapArrows::WarningUIAnimator);
    schema.Field("MaxSpawnAmount", &TrapArrows::MaxSpawnAmount);
    schema.Field("SpawnSize", &TrapArrows::SpawnSize);
}

void TrapArrows::OnTriggerEnter(const Contact& contact) {
    if (!IsRunner(contact.other)) return;
    // Setting off comes before the loop, so that the balls are already below the trap when the
    // first touch launches them.
    SetOffOnce();
    for (const Ref<RigidBody>& ball : Owner().AllBelow<RigidBody>())
        DropBowlingBall(*ball, {-60, -40}, Rng());
}

void TrapArrows::SetOff() {
    // A negative amount has to be cut to 0 before squaring, or -3 would make 9 balls.
    const int side = std::max(MaxSpawnAmount, 0);
    for (int i = 0; i < side * side; ++i) {
        Vec3 start = Owner().Position() + Rng().Range(-SpawnSize, SpawnSize);
        // The height is a world height of its own, which replaces both the trap's y and whatever
        // `SpawnSize.y` contributed.
        start.y = Rng().Range(10, 14);
        GetScene().Spawn(bowlingBall, start, kNoRotation).SetParent(&Owner());
    }
    WarningUIAnimator->Play("Activate");
}

void TrapPush::Describe(Schema<TrapPush>& schema) {
    schema.Field("PushForceMin", &TrapPush::PushForceMin);
    schema.Field("PushForceMax", &TrapPush::PushForceMax);
    schema.Field("TorqueForceMin", &TrapPush::TorqueForceMin);
    schema.Field("TorqueForceMax", &TrapPush::TorqueForceMax);
}

void TrapPush::OnCollisionEnter(const Contact& contact) {
    // Other bodies may knock against the object without setting it flying. There is no once-only
    // flag, so each new hit by the runner draws a fresh push and spin.
    if (!IsRunner(contact.other)) return;
    const Vec3 push = Rng().Range(PushForceMin, PushForceMax);
    Launch(*Owner().Get<RigidBody>(), push, Rng().Range(TorqueForceMin, TorqueForceMax));
}

}  // namespace klomb

/*
 * Dresses an employee at random and starts its action, either a clip on the spot or one of five
 * walks. Start reads CharacterActionInstance once, so a section's data code has to be stored there
 * before it. For a walk, ActivePath and PathAnimatorObject are remembered, and the pause methods
 * use them to halt the body and send it on again. A knock-down ends all this through LeavePaths.
 */
#include "game/level/clutter/employee_setup.h"

#include "engine/animation/animator.h"
#include "engine/animation/path_animator.h"
#include "engine/graphics/mesh_renderer.h"

namespace klomb {
namespace {

using Action = EmployeeSetup::CharacterAction;

// Must match the number of Path actions and the entries of kWalks, which ActivePath indexes.
constexpr size_t kPaths = 5;
constexpr int kLooks = 6;
constexpr int kAccessoryOdds = 2;  ///< in ten

}  // namespace

void EmployeeSetup::Describe(Schema<EmployeeSetup>& schema) {
    schema.Field("CharacterActionInstance", &EmployeeSetup::CharacterActionInstance);
    schema.Required("CharacterAnimator", &EmployeeSetup::CharacterAnimator);
    schema.Field("PathObject", &EmployeeSetup::PathObject);
    schema.Field("HairColors", &EmployeeSetup::HairColors);
    schema.Field("SkinMaterials", &EmployeeSetup::SkinMaterials);
    schema.Field("SkinSecondaryMaterials", &EmployeeSetup::SkinSecondaryMaterials);
    schema.Field("SkinMesh", &EmployeeSetup::SkinMesh);
    schema.Field("SkinMeshSecondary", &EmployeeSetup::SkinMeshSecondary);
    schema.Field("Hair", &EmployeeSetup::Hair);
    schema.Field("Accessories", &EmployeeSetup::Accessories);
    schema.Field("phoneObject", &EmployeeSetup::phoneObject);
    schema.Field("partyHat01", &EmployeeSetup::partyHat01);
    schema.Field("partyHat02", &EmployeeSetup::partyHat02);
    schema.Field("partyHat03", &EmployeeSetup::partyHat03);
    schema.Method("PausePathIdle", &EmployeeSetup::PausePathIdle);
    schema.Method("PausePathDance", &EmployeeSetup::PausePathDance);
    schema.Method("DestoryEmployee", &EmployeeSetup::DestoryEmployee);
}

// Checks what the later lookups rely on: a path action indexes PathObject by number, DrawLook
// takes the first hair colour, and it reads skins 0 to 2 from both material lists. An employee
// without walks may leave PathObject empty.
void EmployeeSetup::Validate(const Json& where, const Reader&) const {
    if (!PathObject.empty() && PathObject.size() != kPaths)
        where.Fail("PathObject holds five walks");
    if (HairColors.empty()) where.Fail("HairColors is empty");
    const bool skinsFit = SkinMaterials.size() >= 3 && SkinSecondaryMaterials.size() >= 3;
    if (!skinsFit) where.Fail("SkinMaterials and SkinSecondaryMaterials need three skins each");
}

// The table's order is the data format, so moving an entry changes what placed sections ask for.
// Code 4 gives Path1 and 10 gives Yelling; Rally has no code, and a negative code or one above 10
// yields nothing.
std::optional<EmployeeSetup::CharacterAction> EmployeeSetup::ActionFromCode(int code) {
    static constexpr Action kByCode[] = {Action::Dancing, Action::Idle,   Action::Breakdancing,
                                         Action::Typing,  Action::Path1,  Action::Path2,
                                         Action::Path3,   Action::Path4,  Action::Path5,
                                         Action::Twerk,   Action::Yelling};
    if (code < 0 || code >= static_cast<int>(std::size(kByCode))) return std::nullopt;
    return kByCode[code];
}

void EmployeeSetup::Start() {
    TriggerAnimation();
    DrawLook();
    // Each accessory has its own draw from 0 to 9 and shows on 0 or 1, so an employee may wear
    // several or none.
    for (const Ref<Object>& accessory : Accessories)
        accessory->SetActive(Rng().Int(0, 10) < kAccessoryOdds);
    // The first hat stands for the whole set: if it is empty, the other two are not touched.
    if (partyHat01) {
        const Ref<Object> hats[] = {partyHat01, partyHat02, partyHat03};
        for (const Ref<Object>& hat : hats)
            if (hat) hat->SetActive(false);
        // All hats are off by now, so at most one shows. If the slot drawn is empty the head stays
        // bare, as when only partyHat01 is filled and the draw is 1 or 2.
        if (const Ref<Object>& worn = hats[Rng().Int(0, 3)]) worn->SetActive(true);
    }
}

void EmployeeSetup::TriggerAnimation() {
    switch (CharacterActionInstance) {
        case Action::Path1:
        case Action::Path2:
        case Action::Path3:
        case Action::Path4:
        case Action::Path5:
            // Relies on Path1 to Path5 being consecutive in the enumeration: Path3 has the value 7
            // and Path1 has 5, so ActivePath becomes 7 - 5 + 1 = 3.
            ActivePath =
                static_cast<int>(CharacterActionInstance) - static_cast<int>(Action::Path1) + 1;
            PathAnimatorObject = PathObject.at(ActivePath - 1)->Get<PathAnimator>();
            PathAnimation();
            return;
        default:
            // The action's name serves as the trigger's name, so renaming an enumerator also
            // changes the trigger that the animator must have.
            if (const std::string_view name = EnumName(CharacterActionInstance); !name.empty())
                CharacterAnimator->SetTrigger(name);
    }
}

// Runs at the start of a walk and again after each pause, so its steps have to bear repeating.
// ActivePath must already be 1 to 5.
void EmployeeSetup::PathAnimation() {
    static constexpr std::string_view kWalks[] = {"TextWalk", "FunnyWalk", "Walk", "Run", "Run"};
    PathObject.at(ActivePath - 1)->SetActive(true);
    CharacterAnimator->SetTrigger(kWalks[ActivePath - 1]);
    if (ActivePath == 1 && phoneObject) phoneObject->SetActive(true);
}

// Two looks in three have fair skin and any hair colour; the darker skins keep the first.
void EmployeeSetup::DrawLook() {
    SkinColorIndex = Rng().Int(0, kLooks);
    // Looks 0 to 3 share skin 0, look 4 takes skin 1 and look 5 takes skin 2.
    const size_t skin = SkinColorIndex < 4 ? 0 : static_cast<size_t>(SkinColorIndex - 3);
    if (Hair) Hair->color = skin == 0 ? Rng().Pick(HairColors) : HairColors.front();
    for (const Ref<MeshRenderer>& mesh : SkinMesh) mesh->material = SkinMaterials.at(skin);
    for (const Ref<MeshRenderer>& mesh : SkinMeshSecondary)
        mesh->material = SkinSecondaryMaterials.at(skin);
}

// Both kinds of pause run under the same sequence name, which is the one LeavePaths stops.
void EmployeeSetup::PausePathIdle(float PauseDuration) {
    StartSequence("Pause", Pause("Idle", PauseDuration));
}

void EmployeeSetup::PausePathDance(float PauseDuration) {
    StartSequence("Pause", Pause("Dancing", PauseDuration));
}

// The trigger is taken by value so that the coroutine keeps its own copy of the text, however late
// the body runs.
Sequence EmployeeSetup::Pause(std::string trigger, float seconds) {
    // PathAnimatorObject is set only for a walk; an employee on the spot ignores the pause and
    // keeps its clip.
    if (!PathAnimatorObject) co_return;
    PathAnimatorObject->Pause();
    CharacterAnimator->SetTrigger(trigger);
    co_await Seconds(seconds);
    PathAnimatorObject->Play();
    // Sets the walking trigger again; without it the body would move along the path still idling
    // or dancing.
    PathAnimation();
}

void EmployeeSetup::LeavePaths() {
    // A pause left waiting would end in PathAnimation and switch the walk back on under an
    // employee who has already fallen.
    StopSequence("Pause");
    for (const Ref<Object>& path : PathObject) path->SetActive(false);
}

}  // namespace klomb

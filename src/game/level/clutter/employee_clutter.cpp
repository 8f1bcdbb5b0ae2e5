/*
 * Sets an office employee acting from the number in its data string, and knocks it down when hit.
 * UseData either stores an action for EmployeeSetup to start later or drives the body's animator
 * at once. OnHit leads to KnockDown, which hands the fall to colliderScript and then fires the
 * events for the hit and its sounds.
 */
#include "game/level/clutter/employee_clutter.h"

#include "base/text.h"
#include "engine/animation/animator.h"
#include "game/core/events.h"
#include "game/level/clutter/employee_collision.h"
#include "game/level/clutter/employee_setup.h"
#include "game/level/round_object.h"

namespace klomb {

void EmployeeClutter::Describe(Schema<EmployeeClutter>& schema) {
    schema.Inherit<ClutterBehaviour>();
    schema.Required("colliderScript", &EmployeeClutter::colliderScript);
}

void EmployeeClutter::KnockDown(bool detach) {
    colliderScript->KillRagdoll();
    if (detach && Owner().Parent()) {
        // EmployeeStands switches RoundObject off while a stand carries the employee. Once the
        // parent is gone nothing else would shift the body with the round, so it must be on again.
        if (const Ref<RoundObject> round = Owner().Get<RoundObject>()) round->SetEnabled(true);
        Owner().SetParent(nullptr);
    }
    Events::EMPLOYEE_HIT.FireEvent();
    Events::AUDIO_PLAY_FROM_COLLECTION.FireEvent("impact", false);
    Events::AUDIO_PLAY_FROM_COLLECTION.FireEvent("grunt", true);
}

void ClutterEmployeeData::Initialize() {
    _setup = Owner().Get<EmployeeSetup>();
}

void ClutterEmployeeData::UseData(const std::string& dataString) {
    // Text that is not a number, or a code outside the table such as 11, leaves the action as
    // content set it. The action must be stored before EmployeeSetup::Start, which reads it.
    const std::optional<int> code = ParseInt(dataString);
    if (!code || !_setup) return;
    if (const auto action = EmployeeSetup::ActionFromCode(*code))
        _setup->CharacterActionInstance = *action;
}

void ClutterGenericNPCData::UseData(const std::string& dataString) {
    static constexpr std::string_view kTriggers[] = {"Idle", "Dancing", "Yelling"};
    const std::optional<int> code = ParseInt(dataString);
    // Code 2 sets the Yelling trigger, while 3 is past the end and changes nothing.
    if (code && *code >= 0 && *code < static_cast<int>(std::size(kTriggers)))
        colliderScript->BodyAnimator().SetTrigger(kTriggers[*code]);
}

void ClutterNPCData::UseData(const std::string& dataString) {
    static constexpr std::string_view kClips[] = {"Idle",   "Dancing", "Breakdancing",
                                                  "Typing", "Rally",   "Yelling"};
    const std::optional<int> code = ParseInt(dataString);
    if (code && *code >= 0 && *code < static_cast<int>(std::size(kClips)))
        colliderScript->BodyAnimator().Play(kClips[*code]);
}

}  // namespace klomb

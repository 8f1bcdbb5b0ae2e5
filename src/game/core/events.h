/*
 * Declares the named events through which components reach each other without holding references.
 * The template arguments of an event are what its sender passes and its listeners receive.
 * Components subscribe with `Listen`, usually in `OnEnable`, and a handler may leave out the
 * arguments, as those for `ROUND_RESET` and `AD_END` do. The members are static inline, so the
 * whole program shares one object for each event.
 */
#pragma once

#include "game/core/game_event.h"
#include "game/model/enums.h"

namespace klomb {

/// Everything that the game's components tell each other.
struct Events {
    using Name = std::string_view;

    // Boot, store and settings
    static inline GameEvent<> LOAD_0_PREFS{"LOAD_0_PREFS"};
    static inline GameEvent<> LOAD_1_CLOUD{"LOAD_1_CLOUD"};
    static inline GameEvent<> LOAD_1_SCRIPTS{"LOAD_1_SCRIPTS"};
    static inline GameEvent<> LOAD_COMPLETE_START_GAME{"LOAD_COMPLETE_START_GAME"};
    static inline GameEvent<> DAILY_MISSIONS_RESET{"DAILY_MISSIONS_RESET"};
    static inline GameEvent<> DATA_LOADED_FIRSTBOOT{"DATA_LOADED_FIRSTBOOT"};
    static inline GameEvent<> DATA_LOADED_WITH_DATA{"DATA_LOADED_WITH_DATA"};
    static inline GameEvent<Vec2> ASPECT_SET{"ASPECT_SET"};  ///< screen size in pixels
    static inline GameEvent<> SETTINGS_SAVED{"SETTINGS_SAVED"};
    static inline GameEvent<bool> GORE_SWITCHED{"GORE_SWITCHED"};  ///< gore is now enabled
    static inline GameEvent<> LOG_APP_TIME{"LOG_APP_TIME"};

    // A round, in order
    static inline GameEvent<Object&> PLAYER_SET{"PLAYER_SET"};  ///< the new runner
    static inline GameEvent<int> SET_STARTING_FLOOR{"SET_STARTING_FLOOR"};
    static inline GameEvent<> ROUND_INITIALIZED{"ROUND_INITIALIZED"};  ///< the countdown begins
    static inline GameEvent<> ROUND_STARTED{"ROUND_STARTED"};          ///< the runner sets off
    // `GameController` enters its Game state here, not at the countdown, and keeps the device
    // awake from now until `ROUND_RESET`.
    static inline GameEvent<> CONTROL_STARTED{"CONTROL_STARTED"};      ///< the lobby door is passed
    static inline GameEvent<int> NEW_FLOOR_STARTED{"NEW_FLOOR_STARTED"};
    static inline GameEvent<float> COORDINATE_RESET{"COORDINATE_RESET"};  ///< move back by this z
    // The spawn tallies go to the store at this point, before `ROUND_RESET` clears them.
    static inline GameEvent<> PLAYER_KILLED{"PLAYER_KILLED"};
    static inline GameEvent<Name> TRAP_KILL_LOG{"TRAP_KILL_LOG"};  ///< the trap's kind
    static inline GameEvent<> ROUND_ENDED_FORCED{"ROUND_ENDED_FORCED"};
    static inline GameEvent<> SAVE_HIGH_SCORE{"SAVE_HIGH_SCORE"};
    // Starts two fades that run over several frames, one on the music's volume and one on the
    // mixer level of the round's sounds.
    static inline GameEvent<> ROUND_ENDED{"ROUND_ENDED"};
    static inline GameEvent<> POSTSCORE_BEGIN{"POSTSCORE_BEGIN"};
    static inline GameEvent<> RANK_UP{"RANK_UP"};
    // Undoes what a round leaves behind: listeners stop their fades, restore volumes, clear
    // tallies and return to the Pregame state.
    static inline GameEvent<ResetType> ROUND_RESET{"ROUND_RESET"};
    static inline GameEvent<> MAIN_MENU_RETURN{"MAIN_MENU_RETURN"};

    // Runner, abilities and pickups
    static inline GameEvent<> JUMP_BEGIN{"JUMP_BEGIN"};
    static inline GameEvent<> JUMP{"JUMP"};
    static inline GameEvent<> JUMP_LAND{"JUMP_LAND"};
    static inline GameEvent<> JUMP_RESET{"JUMP_RESET"};
    static inline GameEvent<> LUNGE_BEGIN{"LUNGE_BEGIN"};
    static inline GameEvent<> LUNGE{"LUNGE"};
    static inline GameEvent<> LUNGE_RESET{"LUNGE_RESET"};
    static inline GameEvent<> WALK_BEGIN{"WALK_BEGIN"};
    static inline GameEvent<> WALK_END{"WALK_END"};
    static inline GameEvent<> WALK_PENALTY_BEGIN{"WALK_PENALTY_BEGIN"};
    static inline GameEvent<> WALK_PENALTY_END{"WALK_PENALTY_END"};
    // The coffee loop plays from here to `SPRINT_END`, or to the runner's death if that comes
    // first.
    static inline GameEvent<> SPRINT_BEGIN{"SPRINT_BEGIN"};
    static inline GameEvent<> SPRINT_END{"SPRINT_END"};
    static inline GameEvent<float> BOUNCE_BEGIN{"BOUNCE_BEGIN"};  ///< upward force
    static inline GameEvent<float> BOOST_BEGIN{"BOOST_BEGIN"};    ///< percentage
    static inline GameEvent<CharacterEffector> APPLY_CHARACTER_EFFECTOR{"APPLY_CHARACTER_EFFECTOR"};
    // None is a value like the others and has to be sent to give the runner its own footsteps
    // back.
    static inline GameEvent<SpecialEffect> APPLY_HAT_EFFECT{"APPLY_HAT_EFFECT"};
    static inline GameEvent<> HELMET_COLLISION{"HELMET_COLLISION"};
    static inline GameEvent<Object&> PICKUP_COLLECTED{"PICKUP_COLLECTED"};
    static inline GameEvent<> EMPLOYEE_HIT{"EMPLOYEE_HIT"};
    static inline GameEvent<> DD_GEM{"DD_GEM"};  ///< a double-down gem was collected

    // Gems, boxes, rewards, missions and online services
    static inline GameEvent<int, int> GEMS_COLLECTED{"GEMS_COLLECTED"};  ///< amount, `gem_source`
    static inline GameEvent<> GEM_MISSION_ACCUM{"GEM_MISSION_ACCUM"};
    static inline GameEvent<int> MYSTERY_BOXES_COLLECTED{
        "MYSTERY_BOXES_COLLECTED"};  ///< gain or loss
    static inline GameEvent<> MYSTERY_BOX_OPENED{"MYSTERY_BOX_OPENED"};
    // Carries a string that owns its text, unlike the events that pass a `Name`.
    static inline GameEvent<RewardType, std::string> GIVE_REWARD{"GIVE_REWARD"};
    static inline GameEvent<bool> REWARD_EXIT{"REWARD_EXIT"};  ///< it came from a mystery box
    static inline GameEvent<CharacterInstance&> CHARACTER_UNLOCKED{"CHARACTER_UNLOCKED"};
    static inline GameEvent<HatInstance&> HAT_UNLOCKED{"HAT_UNLOCKED"};
    static inline GameEvent<CharacterBundleInstance&> BUNDLE_UNLOCKED{"BUNDLE_UNLOCKED"};
    static inline GameEvent<int> QUEUE_MISSION_COMPLETE{"QUEUE_MISSION_COMPLETE"};  ///< its index
    // The round's sounds stay lowered until `AD_END`, so each one needs its counterpart.
    static inline GameEvent<> AD_BEGIN{"AD_BEGIN"};
    static inline GameEvent<bool, AdSource> AD_END{"AD_END"};  ///< rewarded, who asked
    static inline GameEvent<bool> AWS_CONNECTION_STATUS{"AWS_CONNECTION_STATUS"};  ///< it succeeded
    static inline GameEvent<> GIF_SHARED{"GIF_SHARED"};

    // Requests to the `AudioPlayer`
    static inline GameEvent<Name> AUDIO_PLAY_SOUNDEFFECT{"AUDIO_PLAY_SOUNDEFFECT"};
    static inline GameEvent<Name, float> AUDIO_PLAY_SOUNDEFFECT_PITCH{
        "AUDIO_PLAY_SOUNDEFFECT_PITCH"};
    // Brings the clip itself, so neither the name lookup nor the dunce hat's replacement applies.
    static inline GameEvent<Asset<Sound>> AUDIO_PLAY_SOUNDEFFECT_RAW{"AUDIO_PLAY_SOUNDEFFECT_RAW"};
    // The flag asks for a random pitch between 0.8 and 1.2 instead of 1.
    static inline GameEvent<Name, bool> AUDIO_PLAY_FROM_COLLECTION{"AUDIO_PLAY_FROM_COLLECTION"};
    // Takes "run", "walk" or "sprint"; any other text repeats the last step.
    static inline GameEvent<Name> AUDIO_PLAY_FOOTSOUND{"AUDIO_PLAY_FOOTSOUND"};
    static inline GameEvent<int> AUDIO_PLAY_COFFEE{
        "AUDIO_PLAY_COFFEE"};  ///< coffees in this sprint
    // Takes "scoreTally", "gemsTally" or "drumroll". The same name has to follow in
    // `AUDIO_TALLY_END` to stop that source.
    static inline GameEvent<Name> AUDIO_TALLY_BEGIN{"AUDIO_TALLY_BEGIN"};
    static inline GameEvent<Name> AUDIO_TALLY_END{"AUDIO_TALLY_END"};
    // True lowers the music to its reduced share, and false brings back the normal volume.
    static inline GameEvent<bool> AUDIO_DUCK_MUSIC{"AUDIO_DUCK_MUSIC"};
};

}  // namespace klomb

/*
 * Holds the game's sounds as plain fields and offers two ways to them. `Describe` binds each field
 * to a schema name, through which its value is filled in. `Effect` and `Collection` find some of
 * the fields by a shorter playback name, for callers that know a sound only as a string. The two
 * sets of names are independent and often differ, so a new sound that is to be played by name
 * needs an entry in both places.
 */
#include "game/core/audio_library.h"

namespace klomb {

// The string is the name in the schema and the pointer says which member it fills. Renaming a
// member therefore leaves the string as it was, and data written under that string still matches.
// The sounds are all optional fields, none is marked as required.
void AudioLibrary::Describe(Schema<AudioLibrary>& schema) {
    // `Effect` knows this one as "button"; asking it for "buttonGeneric" gives null.
    schema.Field("buttonGeneric", &AudioLibrary::buttonGeneric);
    schema.Field("buttonBack", &AudioLibrary::buttonBack);
    schema.Field("intro", &AudioLibrary::intro);
    schema.Field("gameOver", &AudioLibrary::gameOver);
    schema.Field("restartSplashScreen", &AudioLibrary::restartSplashScreen);
    schema.Field("highScore", &AudioLibrary::highScore);
    schema.Field("startSFX", &AudioLibrary::startSFX);
    schema.Field("spawnGift", &AudioLibrary::spawnGift);
    schema.Field("tapGift", &AudioLibrary::tapGift);
    // The one sound before `footstepRunSounds` in this list that has no playback name; it is
    // reached through the member.
    schema.Field("tapGiftIncrement", &AudioLibrary::tapGiftIncrement);
    schema.Field("openGift", &AudioLibrary::openGift);
    schema.Field("giftLand", &AudioLibrary::giftLand);
    schema.Field("highScoreCheckpoint", &AudioLibrary::highScoreCheckpoint);
    schema.Field("skinSwipe", &AudioLibrary::skinSwipe);
    schema.Field("scoreRollFinish", &AudioLibrary::scoreRollFinish);
    schema.Field("newHighScore", &AudioLibrary::newHighScore);
    schema.Field("rankUp", &AudioLibrary::rankUp);
    schema.Field("missionComplete", &AudioLibrary::missionComplete);
    schema.Field("missionCollect", &AudioLibrary::missionCollect);
    // Played by name as "missionTabSwitch".
    schema.Field("missionUISwitch", &AudioLibrary::missionUISwitch);
    schema.Field("rewardZone", &AudioLibrary::rewardZone);
    // The playback names of this and the locked one are "skinRollover" and "skinRolloverLocked",
    // with a small o in "over".
    schema.Field("skinSelectRollOver", &AudioLibrary::skinSelectRollOver);
    schema.Field("skinSelectRollOverLocked", &AudioLibrary::skinSelectRollOverLocked);
    // Played by name as "soundEffectsSliderPing".
    schema.Field("seVolSliderPing", &AudioLibrary::seVolSliderPing);
    schema.Field("skinSelectLocked", &AudioLibrary::skinSelectLocked);
    // The schema and the member share this spelling, while the playback name is
    // "skinSelectUnlocked". The schema string has to match the data that fills it, so it cannot be
    // changed on its own.
    schema.Field("skinSelectUnocked", &AudioLibrary::skinSelectUnocked);
    schema.Field("skinVariantUnlocked", &AudioLibrary::skinVariantUnlocked);
    schema.Field("giftDragBegin", &AudioLibrary::giftDragBegin);
    // The words trade places in the playback name, "giftDuplicatePrompt". The next two are
    // shortened there, to "menuTutorial" and "buyMBGems".
    schema.Field("duplicateGiftPrompt", &AudioLibrary::duplicateGiftPrompt);
    schema.Field("menuTutorialPrompt", &AudioLibrary::menuTutorialPrompt);
    schema.Field("buyMysteryBoxGems", &AudioLibrary::buyMysteryBoxGems);
    schema.Field("doorSlamSound", &AudioLibrary::doorSlamSound);
    schema.Field("jump", &AudioLibrary::jump);
    schema.Field("jumpLand", &AudioLibrary::jumpLand);
    schema.Field("lunge", &AudioLibrary::lunge);
    schema.Field("death", &AudioLibrary::death);
    schema.Field("walkDepleted", &AudioLibrary::walkDepleted);
    schema.Field("newDoorReached", &AudioLibrary::newDoorReached);
    // The playback name drops the ending and is just "ramp", in the same way as "doorSlam",
    // "gemCollect" and "helmetHit".
    schema.Field("rampSound", &AudioLibrary::rampSound);
    schema.Field("abilityFail", &AudioLibrary::abilityFail);
    schema.Field("abilityGained", &AudioLibrary::abilityGained);
    schema.Field("waterCooler", &AudioLibrary::waterCooler);
    // Played by name as "gemsTallyFinish".
    schema.Field("gemsTallyPositiveFinish", &AudioLibrary::gemsTallyPositiveFinish);
    schema.Field("chickenDeath", &AudioLibrary::chickenDeath);
    schema.Field("fireIgniteCharacter", &AudioLibrary::fireIgniteCharacter);
    schema.Field("fireKillCharacter", &AudioLibrary::fireKillCharacter);
    schema.Field("helmetCollectSound", &AudioLibrary::helmetCollectSound);
    schema.Field("helmetHitSound", &AudioLibrary::helmetHitSound);
    schema.Field("gemCollectSound", &AudioLibrary::gemCollectSound);
    schema.Field("mysteryBoxCollectSound", &AudioLibrary::mysteryBoxCollectSound);
    schema.Field("coffeeSlurp", &AudioLibrary::coffeeSlurp);
    schema.Field("sprintBoost", &AudioLibrary::sprintBoost);
    // From here to the end of the list no field has an entry in `Effect`. Four of them,
    // `impactSounds`, `grunts`, `clutterHits` and `dunceSounds`, can be had from `Collection`.
    schema.Field("footstepRunSounds", &AudioLibrary::footstepRunSounds);
    schema.Field("impactSounds", &AudioLibrary::impactSounds);
    schema.Field("grunts", &AudioLibrary::grunts);
    schema.Field("clutterHits", &AudioLibrary::clutterHits);
    schema.Field("dunceSounds", &AudioLibrary::dunceSounds);
    schema.Field("chickenSounds", &AudioLibrary::chickenSounds);
    // This field and those after it have no playback name at all, so their users go through the
    // members.
    schema.Field("trapWarningBeep", &AudioLibrary::trapWarningBeep);
    schema.Field("pendulumBladeBuzzLoop", &AudioLibrary::pendulumBladeBuzzLoop);
    schema.Field("hammerImpact", &AudioLibrary::hammerImpact);
    schema.Field("hammerCreak", &AudioLibrary::hammerCreak);
    schema.Field("sharkMotor", &AudioLibrary::sharkMotor);
    schema.Field("floorSaw", &AudioLibrary::floorSaw);
    schema.Field("bearTrapClose", &AudioLibrary::bearTrapClose);
    schema.Field("guillotineRelease", &AudioLibrary::guillotineRelease);
    schema.Field("guillotineImpact", &AudioLibrary::guillotineImpact);
    schema.Field("woodchipperIdle", &AudioLibrary::woodchipperIdle);
    schema.Field("woodchipperActivate", &AudioLibrary::woodchipperActivate);
    schema.Field("stapleClose", &AudioLibrary::stapleClose);
    schema.Field("donutBounce", &AudioLibrary::donutBounce);
    schema.Field("mouseTrap", &AudioLibrary::mouseTrap);
    schema.Field("monsterTruckIdle", &AudioLibrary::monsterTruckIdle);
    schema.Field("monsterTruckRev", &AudioLibrary::monsterTruckRev);
    schema.Field("pencilStripActivate", &AudioLibrary::pencilStripActivate);
    schema.Field("pencilImpact", &AudioLibrary::pencilImpact);
    schema.Field("filingCabinet", &AudioLibrary::filingCabinet);
    schema.Field("dynomiteExplosion", &AudioLibrary::dynomiteExplosion);
    schema.Field("tanningBedActivate", &AudioLibrary::tanningBedActivate);
    schema.Field("dunceOverwrites", &AudioLibrary::dunceOverwrites);
}

// Looks the name up exactly, with case: "jumpLand" finds its clip, "JumpLand" gives null. The
// result points into this library, so it must not be kept longer than the library lives.
const AudioLibrary::Clip* AudioLibrary::Effect(std::string_view name) const {
    // Built once, on the first call, and shared by all libraries. That works because it stores
    // pointers to members, not to clips: each call applies them to its own object and sees the
    // field's present value. The keys are views of string literals, which last as long as the
    // program. If a key were listed twice, only one entry would stay, without an error.
    static const std::unordered_map<std::string_view, Clip AudioLibrary::*> kEffects{
        {"button", &AudioLibrary::buttonGeneric},
        {"buttonBack", &AudioLibrary::buttonBack},
        {"intro", &AudioLibrary::intro},
        {"gameOver", &AudioLibrary::gameOver},
        {"restartSplashScreen", &AudioLibrary::restartSplashScreen},
        {"highScore", &AudioLibrary::highScore},
        {"startSFX", &AudioLibrary::startSFX},
        {"tapGift", &AudioLibrary::tapGift},
        {"openGift", &AudioLibrary::openGift},
        {"skinSwipe", &AudioLibrary::skinSwipe},
        {"scoreRollFinish", &AudioLibrary::scoreRollFinish},
        {"newHighScore", &AudioLibrary::newHighScore},
        {"rankUp", &AudioLibrary::rankUp},
        {"spawnGift", &AudioLibrary::spawnGift},
        {"missionComplete", &AudioLibrary::missionComplete},
        {"missionCollect", &AudioLibrary::missionCollect},
        {"missionTabSwitch", &AudioLibrary::missionUISwitch},
        {"rewardZone", &AudioLibrary::rewardZone},
        {"skinRollover", &AudioLibrary::skinSelectRollOver},
        {"skinRolloverLocked", &AudioLibrary::skinSelectRollOverLocked},
        {"soundEffectsSliderPing", &AudioLibrary::seVolSliderPing},
        {"skinSelectLocked", &AudioLibrary::skinSelectLocked},
        {"skinSelectUnlocked", &AudioLibrary::skinSelectUnocked},
        {"skinVariantUnlocked", &AudioLibrary::skinVariantUnlocked},
        {"gemsTallyFinish", &AudioLibrary::gemsTallyPositiveFinish},
        {"giftLand", &AudioLibrary::giftLand},
        {"giftDragBegin", &AudioLibrary::giftDragBegin},
        {"giftDuplicatePrompt", &AudioLibrary::duplicateGiftPrompt},
        {"menuTutorial", &AudioLibrary::menuTutorialPrompt},
        {"buyMBGems", &AudioLibrary::buyMysteryBoxGems},
        {"highScoreCheckpoint", &AudioLibrary::highScoreCheckpoint},
        {"gemCollect", &AudioLibrary::gemCollectSound},
        {"helmetCollect", &AudioLibrary::helmetCollectSound},
        {"helmetHit", &AudioLibrary::helmetHitSound},
        {"mysteryBoxCollect", &AudioLibrary::mysteryBoxCollectSound},
        {"coffeeSlurp", &AudioLibrary::coffeeSlurp},
        {"sprintBoost", &AudioLibrary::sprintBoost},
        {"doorSlam", &AudioLibrary::doorSlamSound},
        {"jump", &AudioLibrary::jump},
        {"jumpLand", &AudioLibrary::jumpLand},
        {"lunge", &AudioLibrary::lunge},
        {"death", &AudioLibrary::death},
        {"walkDepleted", &AudioLibrary::walkDepleted},
        {"newDoorReached", &AudioLibrary::newDoorReached},
        {"ramp", &AudioLibrary::rampSound},
        {"abilityFail", &AudioLibrary::abilityFail},
        {"abilityGained", &AudioLibrary::abilityGained},
        {"waterCooler", &AudioLibrary::waterCooler},
        {"chickenDeath", &AudioLibrary::chickenDeath},
        {"fireIgniteCharacter", &AudioLibrary::fireIgniteCharacter},
        {"fireKillCharacter", &AudioLibrary::fireKillCharacter},
    };
    const auto found = kEffects.find(name);
    // `found->second` is evaluated before `->*`, which then picks the member of this object. A
    // non-null result only says that the name is known, not that a clip was ever assigned to the
    // field.
    return found == kEffects.end() ? nullptr : &(this->*found->second);
}

// Serves the sounds that come as a group, under singular names: "grunt" gives `grunts`, while
// "grunts" gives null. These names are separate from those of `Effect`, so "impact" is unknown
// there and "jump" is unknown here. The whole group is returned, and picking a clip from it is
// left to the caller, who should expect that it may be empty.
const AudioLibrary::Clips* AudioLibrary::Collection(std::string_view name) const {
    if (name == "impact") return &impactSounds;
    if (name == "grunt") return &grunts;
    if (name == "clutter") return &clutterHits;
    if (name == "dunce") return &dunceSounds;
    return nullptr;
}

}  // namespace klomb

#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace klomb {

/// The clips that the rules play.
class AudioLibrary final : public Component {
public:
    using Clip = Asset<Sound>;
    using Clips = std::vector<Clip>;

    // Screens
    Clip buttonGeneric;
    Clip buttonBack;
    Clip intro;
    Clip gameOver;
    Clip restartSplashScreen;
    Clip highScore;
    Clip startSFX;
    Clip spawnGift;
    Clip tapGift;
    Clip tapGiftIncrement;
    Clip openGift;
    Clip giftLand;
    Clip highScoreCheckpoint;
    Clip skinSwipe;
    Clip scoreRollFinish;
    Clip newHighScore;
    Clip rankUp;
    Clip missionComplete;
    Clip missionCollect;
    Clip missionUISwitch;
    Clip rewardZone;
    Clip skinSelectRollOver;
    Clip skinSelectRollOverLocked;
    Clip seVolSliderPing;
    Clip skinSelectLocked;
    Clip skinSelectUnocked;
    Clip skinVariantUnlocked;
    Clip giftDragBegin;
    Clip duplicateGiftPrompt;
    Clip menuTutorialPrompt;
    Clip buyMysteryBoxGems;

    // The run
    Clip doorSlamSound;
    Clip jump;
    Clip jumpLand;
    Clip lunge;
    Clip death;
    Clip walkDepleted;
    Clip newDoorReached;
    Clip rampSound;
    Clip abilityFail;
    Clip abilityGained;
    Clip waterCooler;
    Clip gemsTallyPositiveFinish;
    Clip chickenDeath;
    Clip fireIgniteCharacter;
    Clip fireKillCharacter;
    Clip helmetCollectSound;
    Clip helmetHitSound;
    Clip gemCollectSound;
    Clip mysteryBoxCollectSound;
    Clip coffeeSlurp;
    Clip sprintBoost;
    Clips footstepRunSounds;
    Clips impactSounds;
    Clips grunts;
    Clips clutterHits;
    Clips dunceSounds;
    Clips chickenSounds;

    // Traps, which play these on sources of their own
    Clip trapWarningBeep;
    Clip pendulumBladeBuzzLoop;
    Clip hammerImpact;
    Clip hammerCreak;
    Clip sharkMotor;
    Clip floorSaw;
    Clip bearTrapClose;
    Clip guillotineRelease;
    Clip guillotineImpact;
    Clip woodchipperIdle;
    Clip woodchipperActivate;
    Clip stapleClose;
    Clip donutBounce;
    Clip mouseTrap;
    Clip monsterTruckIdle;
    Clip monsterTruckRev;
    Clip pencilStripActivate;
    Clip pencilImpact;
    Clip filingCabinet;
    Clip dynomiteExplosion;
    Clip tanningBedActivate;

    std::vector<std::string> dunceOverwrites;  ///< the sound names that the dunce hat replaces

    static void Describe(Schema<AudioLibrary>& schema);

    /// Nullptr for a name that is no sound effect; an effect may have an empty clip.
    const Clip* Effect(std::string_view name) const;
    /// Nullptr for a name that is no collection.
    const Clips* Collection(std::string_view name) const;
};

}  // namespace klomb

/*
 * Marks a record's distance with one of three faces and reacts to the runner's first pass with a
 * sound, an animation and, if enabled, a camera move and slow motion. Load must come first,
 * because it finds the camera's animator, picks the face and arms the marker. The time scale is
 * shared by the whole game, so _slowsTime remembers whether this marker changed it, and a death, a
 * round reset or disabling the marker puts it back.
 */
#include "game/level/high_score_line_v2.h"

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/core/sounds.h"
#include "game/model/character_instance.h"
#include "game/model/tags.h"

namespace klomb {

void HighScoreLineV2::Describe(Schema<HighScoreLineV2>& schema) {
    schema.Field("markerType", &HighScoreLineV2::markerType);
    schema.Field("enabledBulletTime", &HighScoreLineV2::enabledBulletTime);
    schema.Required("HighScoreSkinObject", &HighScoreLineV2::HighScoreSkinObject);
    schema.Required("HighScoreOverallObject", &HighScoreLineV2::HighScoreOverallObject);
    schema.Required("HighScoreZedrikObject", &HighScoreLineV2::HighScoreZedrikObject);
    schema.Required("ScoreSkinText", &HighScoreLineV2::ScoreSkinText);
    schema.Required("ScoreOverallText", &HighScoreLineV2::ScoreOverallText);
    schema.Required("ScoreZedrikText", &HighScoreLineV2::ScoreZedrikText);
    schema.Required("characterIconSkin", &HighScoreLineV2::characterIconSkin);
    schema.Required("characterIconOverall", &HighScoreLineV2::characterIconOverall);
    schema.Required("characterIconZedrik", &HighScoreLineV2::characterIconZedrik);
    schema.Field("GreatWorkText", &HighScoreLineV2::GreatWorkText);
    schema.Method("SetTimeScale", &HighScoreLineV2::SetTimeScale);
}

void HighScoreLineV2::OnEnable() {
    Listen(Events::ROUND_RESET, this, &HighScoreLineV2::EndSlowMotion);
    // The death has its own timing, and the offer's countdown after it runs at full speed.
    Listen(Events::PLAYER_KILLED, this, &HighScoreLineV2::EndSlowMotion);
}

void HighScoreLineV2::Load(MarkerType type, float score, const CharacterInstance& skin) {
    LoadVariables();
    // Set before CurrentFace is called, which chooses by it. LoadVariables has already hidden all
    // the faces, so a reused marker shows just one.
    markerType = type;
    const Face face = CurrentFace();
    face.distance->text = FormatFixed(score, 2) + "M";
    face.object->SetActive(true);
    face.icon->sprite = skin.skinIcon;
}

void HighScoreLineV2::LoadVariables() {
    cameraAnimator = GetScene().Find<Animator>(objects::kCameraHolder);
    _hasCollided = false;
    for (const Ref<Object>& shown :
         {HighScoreSkinObject, HighScoreOverallObject, HighScoreZedrikObject, GreatWorkText}) {
        if (shown) shown->SetActive(false);
    }
}

HighScoreLineV2::Face HighScoreLineV2::CurrentFace() const {
    if (markerType == MarkerType::Skin)
        return {HighScoreSkinObject, ScoreSkinText, characterIconSkin};
    if (markerType == MarkerType::Zedrik)
        return {HighScoreZedrikObject, ScoreZedrikText, characterIconZedrik};
    return {HighScoreOverallObject, ScoreOverallText, characterIconOverall};
}

/// A body thrown across the line after the death breaks no record, and must not slow the tally.
bool HighScoreLineV2::IsRunnerDown() const {
    // Without a motor the runner counts as alive, and the pass is celebrated.
    const Ref<CharacterMotor> motor = Characters(GetScene()).GetCurrentCharacterMotor();
    return motor && motor->GetCurrentCharacterState() == CharacterMotor::CharacterState::Dead;
}

void HighScoreLineV2::OnTriggerEnter(const Contact& contact) {
    // A contact that is turned away here leaves the marker armed for a later one.
    if (_hasCollided || contact.other.tag != tags::kPlayer || IsRunnerDown()) return;
    _hasCollided = true;
    PlaySound("highScoreCheckpoint");
    if (markerType == MarkerType::Zedrik) {
        Store().SaveHighScoreBroken();
        Store().SaveZedrikHighScoreBroken();
    }
    CurrentFace().object->Get<Animator>()->SetTrigger("Activate");
    // Without bullet time the camera triggers and the "great work" text are left out too, not just
    // the slowdown.
    if (!enabledBulletTime) return;

    switch (markerType) {
        case MarkerType::Skin: StartSequence(SlowTimeCharacterHighScore()); break;
        case MarkerType::Zedrik:
            cameraAnimator->SetTrigger("ZedrikHighScore");
            StartSequence(SlowTime(0.35f, 0.75f));
            break;
        case MarkerType::Overall:
            cameraAnimator->SetTrigger("OverallHighScore");
            StartSequence(SlowTime(0.1f, 0.75f));
            break;
    }
}

Sequence HighScoreLineV2::SlowTimeCharacterHighScore() {
    if (GreatWorkText) GreatWorkText->SetActive(true);
    cameraAnimator->SetTrigger("CharacterHighScore");
    // This short wait still runs at full speed. The slowdown is a sequence of its own, which
    // StopSequences ends as well.
    co_await Seconds(0.1f);
    StartSequence(SlowTime(0.25f, 0.65f));
}

// The seconds are game time, so they stretch too.
Sequence HighScoreLineV2::SlowTime(float scale, float seconds) {
    SetTimeScale(scale);
    co_await Seconds(seconds);
    SetTimeScale(1);
}

void HighScoreLineV2::SetTimeScale(float scale) {
    Time().scale = scale;
    _slowsTime = scale != 1;
}

void HighScoreLineV2::EndSlowMotion() {
    // The sequences stop first, so none of them can change the scale after it has been restored.
    StopSequences();
    // A scale that this marker did not set is left alone, since something else may be slowing the
    // game.
    if (_slowsTime) SetTimeScale(1);
}

}  // namespace klomb

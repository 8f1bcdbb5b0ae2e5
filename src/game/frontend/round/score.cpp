/*
 * Turns the z of the measured object into a score on each update while scoring is on, and later
 * rolls the character's total up by that score. Load finds the other objects, OnPlayerSet picks
 * what to measure and LoadHighScores fetches the records. ROUND_STARTED then places the markers,
 * CONTROL_STARTED switches scoring on, and a death caps the score and schedules the end of
 * scoring. StartScoreRoll must come before ROUND_RESET, which clears the distance that the roll
 * adds and stores.
 */
#include "game/frontend/round/score.h"

#include "base/log.h"
#include "engine/ui/ui.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/fatalities/character_fatalities.h"
#include "game/frontend/round/postgame.h"
#include "game/frontend/round/ui_canvas.h"
#include "game/level/entity_spawner.h"
#include "game/level/high_score_line_v2.h"

namespace klomb {

namespace {

constexpr float kScoringAfterDeath = 10;  ///< seconds
constexpr float kSlowestRoll = 0.1f;      ///< metres a frame

}  // namespace

void Score::Describe(Schema<Score>& schema) {
    schema.Field("highScoreLineSkin", &Score::highScoreLineSkin);
    schema.Field("highScoreLineOverall", &Score::highScoreLineOverall);
    schema.Field("highScoreLineZedrik", &Score::highScoreLineZedrik);
    // Registered because CallAfter and CancelCall refer to it by this name.
    schema.Method("EndScoring", &Score::EndScoring);
}

void Score::Subscribe() {
    Listen(Events::LOAD_1_SCRIPTS, this, &Score::Load);
    Listen(Events::PLAYER_SET, this, &Score::OnPlayerSet);
    Listen(Events::ROUND_STARTED, this, &Score::SpawnHighScoreLines);
    Listen(Events::CONTROL_STARTED, this, &Score::OnControlStarted);
    Listen(Events::COORDINATE_RESET, this, &Score::OnCoordinateReset);
    Listen(Events::PLAYER_KILLED, this, &Score::OnPlayerKilled);
    Listen(Events::ROUND_RESET, this, &Score::OnRoundReset);
    Listen(Events::SAVE_HIGH_SCORE, this, &Score::OnSaveHighScore);
}

void Score::Load() {
    _rollIncrement = Tuning().scoreScreenRollRate;
    _gameCanvas = GetScene().Find<UICanvas>(objects::kUICanvas);
    _postgame = GetScene().Find<Postgame>(objects::kLoader);
    _charSelector = GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
    _spawner = GetScene().Find<EntitySpawner>(objects::kSpawnController);
}

// Load must have run first, as LoadHighScores uses the character loader and the spawner that it
// finds.
void Score::OnPlayerSet(Object& player) {
    _scoreTrans = player.Get<CharacterFatalities>()->deathFollowTrans;
    _playerTrans = player;
    LoadHighScores();
}

void Score::LoadHighScores() {
    _currentSkinHighScore = Store().GetScoreSkinHigh(_charSelector->GetCurrentSkin());
    _overallHighScore = Store().GetScoreTotalHigh();
    _zedrikHighScore = Store().GetScoreZedrikHigh();
    // At 0.5 metres per unit, a run-up of 40 units takes 20 metres off the score.
    _rawDistIntroMinus = Tuning().distBeforeFirstDoor * scoreMultiplier;
    // The inverse of the sum in Update. With a run-up of 40 units, a record of 100 metres stands
    // at 40 + 100 / 0.5 = 240 units, and a runner there scores 240 * 0.5 - 20 = 100.
    const auto standsAt = [](float record) {
        return Tuning().distBeforeFirstDoor + record / scoreMultiplier;
    };
    _currentSkinHighScoreZDIST = standsAt(_currentSkinHighScore);
    _overallHighScoreZDIST = standsAt(_overallHighScore);
    _zedrikHighScoreZDIST = standsAt(_zedrikHighScore);
    _spawner->SetHighScoreLines(Markers());
}

void Score::SpawnHighScoreLines() {
    using Kind = HighScoreLineV2::MarkerType;
    const auto place = [this](const Ref<Object>& marker, float zDist, Kind kind, float record,
                              const CharacterInstance& holder) {
        if (!marker) return;
        // A continued run starts at the lobby door again, but with a score already. If that is 60
        // metres, each marker moves 60 / 0.5 = 120 units nearer, and a record already beaten ends
        // up before the door.
        marker->SetPosition({0, 0, zDist - _previousFloorScore / scoreMultiplier});
        marker->SetActive(true);
        marker->Get<HighScoreLineV2>()->Load(kind, record, holder);
    };
    if (_currentSkinHighScore > 0) {
        place(highScoreLineSkin, _currentSkinHighScoreZDIST, Kind::Skin, _currentSkinHighScore,
              _charSelector->GetCurrentSkin());
    }
    const auto holder = _charSelector->GetHighScoreSkin();
    // The overall line is placed only if it lies beyond the skin's own. When this skin holds the
    // overall record the two are equal, and one line is enough.
    if (_currentSkinHighScoreZDIST < _overallHighScoreZDIST && holder) {
        place(highScoreLineOverall, _overallHighScoreZDIST, Kind::Overall, _overallHighScore,
              *holder);
    }
    // An office without its guest has no line for the guest's record.
    if (_zedrikHighScore > 0 && Tuning().zedrikSkin) {
        place(highScoreLineZedrik, _zedrikHighScoreZDIST, Kind::Zedrik, _zedrikHighScore,
              *Tuning().zedrikSkin);
    }
}

void Score::OnControlStarted() {
    _isScoring = true;
    _runningScoreResetVal = 0;
    // A call still pending from an earlier death would switch scoring off in the middle of this
    // run.
    CancelCall("EndScoring");
}

void Score::Update() {
    if (!_isScoring) return;
    const float z = _scoreTrans->Position().z;
    // NaN compares false with everything, so without this return it would take the else branch
    // below and overwrite the highest score yet.
    if (std::isnan(z)) return LogError("SCORE IS NaN – ABANDON SCORE");

    // With a run-up of 20 metres, z = 140 gives 70 - 20 = 50, or 110 if the run continues from 60.
    // After an origin shift, _runningScoreResetVal makes up for the part that z has lost.
    float score =
        z * scoreMultiplier + _previousFloorScore + _runningScoreResetVal - _rawDistIntroMinus;
    // Running back, or a body falling back, never lowers it.
    if (score < _cachedDistance) {
        score = _cachedDistance;
    } else {
        _cachedDistance = score;
    }
    _currentRawDistance = score;
    if (_deathScore) {
        // After a death at 100 metres with a limit of 15, the flying body can bring the score to
        // 115 at most. The cap applies to the score that is shown and stored, while
        // _cachedDistance keeps the uncapped one.
        score = std::min(score, *_deathScore + Tuning().maxPointsToGainAfterDeath);
        _currentRawDistance = score;
    }
    _gameCanvas->UpdateScore(score);
}

// At a score of 100 with a run-up of 20 and no earlier floor, the carried value becomes 120, and
// at z = 0 Update gives 120 - 20 = 100 again. It is assigned and not added, because the current
// score already includes the earlier shifts.
void Score::OnCoordinateReset(float /*distance*/) {
    // From here the score counts on from what it is now. It does not jump as long as the shift
    // brings the measured point to z = 0, where the scene's reset target stands.
    _runningScoreResetVal = _currentRawDistance - _previousFloorScore + _rawDistIntroMinus;
}

void Score::OnPlayerKilled() {
    // The base for the cap in Update, which goes on scoring the body until EndScoring is called.
    _deathScore = _currentRawDistance;
    CallAfter("EndScoring", kScoringAfterDeath);
}

// Has to come before the roll ends, because FinishRoll passes this result on.
void Score::OnSaveHighScore() {
    _isHighScore =
        Store().SaveHighScoreIfApplicable(_currentRawDistance, _charSelector->GetCurrentSkin());
}

void Score::OnRoundReset() {
    _cachedDistance = _rawDistIntroMinus = _runningScoreResetVal = 0;
    // The continued score is cleared too, so SetContinueScore has to be called after this handler
    // has run, or its value is lost.
    _previousFloorScore = _currentRawDistance = 0;
    _deathScore.reset();
    _gameCanvas->ResetScore();
    _canRoll = true;
    for (const Ref<Object>& marker : Markers()) marker->SetActive(false);
    CancelCall("EndScoring");
    _isScoring = false;
    // Comes last because it restores _rawDistIntroMinus, zeroed above. It also picks up records
    // set in the round just ended.
    LoadHighScores();
}

std::vector<Ref<Object>> Score::Markers() const {
    std::vector markers{highScoreLineSkin, highScoreLineOverall, highScoreLineZedrik};
    // Callers dereference what they get, so markers left empty are dropped here.
    std::erase(markers, nullptr);
    return markers;
}

void Score::StartScoreRoll() {
    // RollScore clears _canRoll as it begins and OnRoundReset sets it again, so further calls in
    // between do nothing.
    if (_canRoll) StartSequence(RollScore());
}

Sequence Score::RollScore() {
    // In doubles, or the small first steps would be lost on a total of many kilometres.
    const double previous = Store().GetScoreSkinCumulative(_charSelector->GetCurrentSkin());
    const double target = previous + _currentRawDistance;
    double tally = previous;
    double sinceAdded = 0;
    // For a total of 500 and a run of 100, the tally goes from 500 to 600 and begins to slow once
    // more than 50 has been added.
    const double turnPoint = (target - previous) * 0.5;
    _canRoll = false;
    float increment = _rollIncrement * Time().delta;
    bool rollingUp = true;
    Events::AUDIO_TALLY_BEGIN.FireEvent("scoreTally");

    // A run of 0 metres skips the loop and goes straight to saving.
    while (tally < target) {
        if (Service<Ui>().WasPressed()) {
            SkipRoll(static_cast<float>(target));
            tally = target;
            co_await NextFrame();
        }
        // It speeds up over the first half and slows down over the second.
        if (rollingUp && sinceAdded > turnPoint) rollingUp = false;
        tally += increment;
        sinceAdded += increment;
        const float change = _rollIncrement * Time().delta;
        // Without the lower bound the step could shrink to 0 or turn negative, and the tally might
        // never reach the target.
        increment = rollingUp ? increment + change : std::max(increment - change, kSlowestRoll);
        _postgame->ReportScoreRoll(static_cast<float>(tally));
        co_await NextFrame();
    }
    SaveScoreDataAndFinishRoll();
}

void Score::SkipRoll(float target) {
    Store().SaveUIScoreSkip();
    _postgame->ReportScoreRoll(target);
}

void Score::SaveScoreDataAndFinishRoll() {
    // Stores the distance run and not the tally, so the size of the roll's last step has no effect
    // on the saved total.
    Store().SaveRoundScore(_currentRawDistance, _charSelector->GetCurrentSkin());
    _postgame->FinishRoll(_isHighScore);
    Events::AUDIO_TALLY_END.FireEvent("scoreTally");
}

}  // namespace klomb

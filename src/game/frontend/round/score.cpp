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
    _gameCanvas = GetScene().Find<UICanvas>(objects::kUICanvas);
    _postgame = GetScene().Find<Postgame>(objects::kLoader);
    GetScene().Find<EntitySpawner>(objects::kSpawnController)->SetHighScoreLines(Markers());
}

void Score::OnPlayerSet(Object& player) {
    _playerTrans = player;
    _scoreTrans = player.Get<CharacterFatalities>()->deathFollowTrans;
}

void Score::SpawnHighScoreLines() {
    using Kind = HighScoreLineV2::MarkerType;
    const auto place = [this](const Ref<Object>& marker, Kind kind, float record,
                              const CharacterInstance& holder) {
        if (!marker) return;
        const float ahead = (record - _previousFloorScore) / scoreMultiplier;
        marker->SetPosition({0, 0, Tuning().distBeforeFirstDoor + ahead});
        marker->SetActive(true);
        marker->Get<HighScoreLineV2>()->Load(kind, record, holder);
    };
    const CharacterInstance& skin = Characters(GetScene()).GetCurrentSkin();
    const float ownBest = Store().GetScoreSkinHigh(skin);
    if (ownBest > 0) place(highScoreLineSkin, Kind::Skin, ownBest, skin);
    if (const float best = Store().GetScoreTotalHigh(); best > ownBest) {
        const auto holder = Characters(GetScene()).GetHighScoreSkin();
        if (holder) place(highScoreLineOverall, Kind::Overall, best, *holder);
    }
    if (const float best = Store().GetScoreZedrikHigh(); best > 0) {
        place(highScoreLineZedrik, Kind::Zedrik, best, *Tuning().zedrikSkin);
    }
}

void Score::OnControlStarted() {
    _isScoring = true;
    _runningScoreResetVal = 0;
    CancelCall("EndScoring");
}

void Score::Update() {
    if (!_isScoring) return;
    const float z = _scoreTrans->Position().z;
    if (std::isnan(z)) return LogError("SCORE IS NaN – ABANDON SCORE");

    float score = (z - Tuning().distBeforeFirstDoor) * scoreMultiplier + _previousFloorScore +
                  _runningScoreResetVal;
    if (_deathScore) score = std::min(score, *_deathScore + Tuning().maxPointsToGainAfterDeath);
    _currentRawDistance = std::max(_currentRawDistance, score);
    _gameCanvas->UpdateScore(_currentRawDistance);
}

void Score::OnPlayerKilled() {
    _deathScore = _currentRawDistance;
    CallAfter("EndScoring", kScoringAfterDeath);
}

void Score::OnSaveHighScore() {
    _isHighScore = Store().SaveHighScoreIfApplicable(_currentRawDistance,
                                                     Characters(GetScene()).GetCurrentSkin());
}

void Score::OnRoundReset() {
    _currentRawDistance = _previousFloorScore = _runningScoreResetVal = 0;
    _deathScore.reset();
    _isScoring = false;
    _canRoll = true;
    CancelCall("EndScoring");
    for (const Ref<Object>& marker : Markers()) marker->SetActive(false);
    _gameCanvas->ResetScore();
}

std::vector<Ref<Object>> Score::Markers() const {
    std::vector markers{highScoreLineSkin, highScoreLineOverall, highScoreLineZedrik};
    std::erase(markers, nullptr);
    return markers;
}

void Score::StartScoreRoll() {
    if (std::exchange(_canRoll, false)) StartSequence(RollScore());
}

Sequence Score::RollScore() {
    // In doubles, or the first small steps would be lost on a total of many kilometres.
    const double start = Store().GetScoreSkinCumulative(Characters(GetScene()).GetCurrentSkin());
    const double target = start + _currentRawDistance;
    double tally = start;
    float step = Tuning().scoreScreenRollRate * Time().delta;
    Events::AUDIO_TALLY_BEGIN.FireEvent("scoreTally");

    while (tally < target) {
        if (Service<Ui>().WasPressed()) {
            Store().SaveUIScoreSkip();
            tally = target;
            _postgame->ReportScoreRoll(static_cast<float>(tally));
            co_await NextFrame();
        }
        // It speeds up over the first half and slows down over the second.
        const bool speedingUp = tally <= (start + target) / 2;
        const float change = Tuning().scoreScreenRollRate * Time().delta;
        tally += step;
        step = speedingUp ? step + change : std::max(step - change, kSlowestRoll);
        _postgame->ReportScoreRoll(static_cast<float>(tally));
        co_await NextFrame();
    }

    Store().SaveRoundScore(_currentRawDistance, Characters(GetScene()).GetCurrentSkin());
    _postgame->FinishRoll(_isHighScore);
    Events::AUDIO_TALLY_END.FireEvent("scoreTally");
}

}  // namespace klomb

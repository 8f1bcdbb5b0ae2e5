#pragma once

#include "game/core/boot_controller.h"

namespace klomb {

class CharacterLoader;
class EntitySpawner;
class Postgame;
class UICanvas;

/// Measures the run in metres from the lobby door, puts up the record markers, and afterwards rolls
/// the character's total up by the distance run.
class Score final : public BootController {
public:
    static constexpr float scoreMultiplier = 0.5f;  ///< metres per unit

    // Each has a `HighScoreLineV2`, or is left empty to go without that marker.
    Ref<Object> highScoreLineSkin;
    Ref<Object> highScoreLineOverall;
    Ref<Object> highScoreLineZedrik;

    static void Describe(Schema<Score>& schema);
    void Subscribe() override;
    void Update() override;

    float GetCurrentRawDistance() const { return _currentRawDistance; }
    const Ref<Object>& GetCharacterTransform() const { return _playerTrans; }
    /// The score at the lobby door of the coming run.
    void SetContinueScore(float score) { _previousFloorScore = score; }
    /// Once a round. The round's distance is stored when the roll ends.
    void StartScoreRoll();
    void EndScoring() { _isScoring = false; }

private:
    void Load();
    void OnPlayerSet(Object& player);
    void LoadHighScores();
    void SpawnHighScoreLines();
    void OnControlStarted();
    void OnCoordinateReset(float distance);
    void OnPlayerKilled();
    void OnSaveHighScore();
    void OnRoundReset();
    std::vector<Ref<Object>> Markers() const;
    Sequence RollScore();
    void SkipRoll(float target);
    void SaveScoreDataAndFinishRoll();

    Ref<UICanvas> _gameCanvas;
    Ref<Postgame> _postgame;
    Ref<CharacterLoader> _charSelector;
    Ref<EntitySpawner> _spawner;
    Ref<Object> _playerTrans;
    Ref<Object> _scoreTrans;  ///< what is measured; it flies on with the body

    // In metres
    float _currentRawDistance = 0;
    float _rawDistIntroMinus = 0;      ///< the run-up to the lobby door, which does not count
    float _runningScoreResetVal = 0;   ///< carried over the origin shifts
    float _previousFloorScore = 0;     ///< where this run starts: 0, or a continued floor's score
    float _cachedDistance = 0;         ///< the highest yet, which the score never falls below
    std::optional<float> _deathScore;  ///< empty while the runner lives
    float _currentSkinHighScore = 0;
    float _overallHighScore = 0;
    float _zedrikHighScore = 0;
    // Where the markers stand for a run from the lobby, in units
    float _currentSkinHighScoreZDIST = 0;
    float _overallHighScoreZDIST = 0;
    float _zedrikHighScoreZDIST = 0;

    float _rollIncrement = 0.5f;  ///< how fast the roll's steps grow and shrink, from the tuning
    bool _isScoring = false;
    bool _isHighScore = false;
    bool _canRoll = true;
};

}  // namespace klomb

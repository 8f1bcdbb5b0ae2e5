#pragma once

#include "game/core/boot_controller.h"

namespace klomb {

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

private:
    void Load();
    void OnPlayerSet(Object& player);
    void SpawnHighScoreLines();
    void OnControlStarted();
    void OnCoordinateReset(float distance) { _runningScoreResetVal += distance * scoreMultiplier; }
    void OnPlayerKilled();
    void EndScoring() { _isScoring = false; }
    void OnSaveHighScore();
    void OnRoundReset();
    std::vector<Ref<Object>> Markers() const;
    Sequence RollScore();

    Ref<UICanvas> _gameCanvas;
    Ref<Postgame> _postgame;
    Ref<Object> _playerTrans;
    Ref<Object> _scoreTrans;  ///< what is measured; it flies on with the body

    float _currentRawDistance = 0;
    float _previousFloorScore = 0;
    float _runningScoreResetVal = 0;  ///< the metres that origin shifts have taken away
    std::optional<float> _deathScore;
    bool _isScoring = false;
    bool _isHighScore = false;
    bool _canRoll = true;
};

}  // namespace klomb

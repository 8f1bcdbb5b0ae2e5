#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace klomb {

class Animator;
class CharacterInstance;
class Image;
class Text;

/// Stands across the floor at the distance of a record, and celebrates when the runner passes.
class HighScoreLineV2 final : public Component, public ContactListener {
public:
    enum class MarkerType { Skin, Zedrik, Overall };

    MarkerType markerType = MarkerType::Skin;
    bool enabledBulletTime = false;
    Ref<Animator> cameraAnimator;
    // One face for each kind of record, with its distance and its holder's icon.
    Ref<Object> HighScoreSkinObject;
    Ref<Object> HighScoreOverallObject;
    Ref<Object> HighScoreZedrikObject;
    Ref<Text> ScoreSkinText;
    Ref<Text> ScoreOverallText;
    Ref<Text> ScoreZedrikText;
    Ref<Image> characterIconSkin;
    Ref<Image> characterIconOverall;
    Ref<Image> characterIconZedrik;
    Ref<Object> GreatWorkText;  ///< shown on passing the character's own best; may be empty

    static void Describe(Schema<HighScoreLineV2>& schema);
    void OnEnable() override;
    void OnDisable() override { EndSlowMotion(); }
    void OnTriggerEnter(const Contact& contact) override;

    /// Shows that record, and arms the marker for one pass.
    void Load(MarkerType type, float score, const CharacterInstance& skin);
    void SetTimeScale(float scale);

private:
    struct Face {
        Ref<Object> object;
        Ref<Text> distance;
        Ref<Image> icon;
    };

    Face CurrentFace() const;
    bool IsRunnerDown() const;
    void LoadVariables();
    Sequence SlowTimeCharacterHighScore();
    Sequence SlowTime(float scale, float seconds);
    void EndSlowMotion();

    bool _hasCollided = false;
    bool _slowsTime = false;
};

}  // namespace klomb

/*
 * Implements the fixture that runs the game through `driver` and lets tests look at the outcome.
 * Construction starts capturing the log before it launches, so problems during the launch count
 * too, and destruction fails the test if any remain. In between, tests act through scripts or
 * directly on the scene, then query the driver's recorded events, the audio sources or the visible
 * texts.
 */
#include "support/play_fixture.h"

#include <algorithm>

#include "base/text.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "engine/ui/hit_test.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_collision.h"
#include "game/core/audio_player.h"
#include "game/fatalities/body_part_collision.h"

namespace klomb {

PlayFixture::PlayFixture(Options options)
    : capture([this](LogLevel level, std::string_view line) {
          log.emplace_back(line);
          if (level != LogLevel::Info) problems.emplace_back(line);
      }),
      driver(std::move(options), output) {
    driver.Launch();
}

PlayFixture::~PlayFixture() {
    EXPECT_THAT(problems, testing::IsEmpty());
}

void PlayFixture::Play(std::string_view script) {
    // Each semicolon becomes a line end, so a command cannot contain one itself.
    std::istringstream lines(ReplaceAll(std::string(script), ";", "\n"));
    driver.Run(lines, "test");
}

void PlayFixture::PassThroughEverything() {
    // Repeated at each call of the pilot, so body parts that appear later are switched off too. It
    // takes the place of any pilot set before.
    driver.pilot = [this] {
        GetScene().ForEach<BodyPartCollision>([](auto& bone) { bone.SetEnabled(false); });
    };
}

void PlayFixture::StrikeDown() {
    const Template& hammer = GetScene().GetContent().Load<Template>("traps/hammer");
    Object& runner = *Characters(GetScene()).GetCurrentSkinGameObject();
    // Starts the kill directly, so the outcome does not depend on the hammer's movement or on a
    // collision being detected.
    runner.Get<CharacterCollision>()->BeginKill(GetScene().Spawn(hammer, runner.Position()),
                                                CharacterCollision::BodyPartType::Head);
}

std::vector<std::string> PlayFixture::Fired(std::string_view event) const {
    std::vector<std::string> payloads;
    for (const Driver::Event& fired : driver.Events()) {
        if (fired.name == event) payloads.push_back(fired.payload);
    }
    return payloads;
}

int PlayFixture::Playing(std::string_view clip) {
    const auto sources = GetScene().Find<AudioPlayer>("AudioPlayer")->soundEffectSources;
    return static_cast<int>(std::ranges::count_if(sources, [clip](const Ref<AudioSource>& source) {
        // Sources are counted, not distinct clips: two playing the same one give 2.
        return source->IsPlaying() && PayloadText(source->clip).starts_with(clip);
    }));
}

double PlayFixture::When(std::string_view event) const {
    const std::vector<Driver::Event>& events = driver.Events();
    // Searching from the back finds the latest firing first.
    const auto last = std::find_if(events.rbegin(), events.rend(),
                                   [&](const Driver::Event& fired) { return fired.name == event; });
    return last == events.rend() ? -1 : last->seconds;
}

std::vector<std::string> PlayFixture::Texts() {
    return VisibleTexts(GetScene());
}

}  // namespace klomb

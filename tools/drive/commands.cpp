/*
 * Turns one line of a script into an action on the driver. The line is split into words, the first
 * is looked up in a table of usage strings, the number of words is checked against that usage, and
 * the entry's function runs. Some commands run frames themselves; others only change a setting,
 * the launch options or the input feed, and show their effect in the frames that later commands
 * run. Failures leave as exceptions, to which the driver's script loop adds the place in the
 * script.
 */
#include "drive/commands.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/ostream.h>

#include "base/text.h"
#include "drive/autopilot.h"
#include "drive/driver.h"
#include "drive/hand.h"
#include "drive/monkey.h"
#include "drive/words.h"
#include "engine/scene/call.h"
#include "engine/scene/template.h"
#include "engine/ui/hit_test.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/scene_objects.h"
#include "game/level/entity_spawner.h"
#include "game/online/worker.h"

namespace klomb {
namespace {

struct Command {
    std::string_view usage;  ///< the name, then a word for each argument; [optional] ones last
    void (*run)(Driver& driver, const Words& words);
};

void DragBetween(Driver& driver, const Words& words) {
    // Both ends are found before the finger goes down, so a target that is refused throws with no
    // drag half done.
    const Vec2 from = Aim(driver, words[1]);
    Drag(driver, from, Aim(driver, words[2]), words.Seconds(3, 0.3f));
}

void PressNamedKey(Driver& driver, const Words& words) {
    const std::optional<Key> key = ParseEnum<Key>(words[1]);
    if (!key)
        throw std::runtime_error("the keys are Left, Right, Up, Down, Confirm, Back and Develop");
    PressKey(driver, *key, words.Seconds(2));
}

void TurnWheel(Driver& driver, const Words& words) {
    // The pointer is moved first and no frame runs in between, so the one step below sees the
    // notches and the place together.
    driver.GetApp().Feed().MovePointer(Aim(driver, words[1]));
    driver.GetApp().Feed().Scroll(words.Number(2));
    driver.Step();
}

void SetFrameRate(Driver& driver, const Words& words) {
    const float rate = words.Number(1);
    // Written as a negation so that NaN is refused along with zero and negative rates. A rate of
    // 30 makes frames of 1/30 s, and "wait 2" then runs 60 of them.
    if (!(rate >= 1)) throw std::runtime_error("a rate is at least one frame a second");
    driver.frameSeconds = 1 / rate;
}

void SetPreference(Driver& driver, const Words& words) {
    Preferences& preferences = driver.GetScene().Service<Preferences>();
    // The spelling of the value picks its type: "3" is stored as an integer, "0.5" as a float and
    // "abc" as a string. The integer must be tried first, since a whole number reads as a float
    // too.
    if (const std::optional<int> whole = ParseInt(words[2])) {
        preferences.SetInt(words[1], *whole);
    } else if (const std::optional<float> number = ParseFloat(words[2])) {
        preferences.SetFloat(words[1], *number);
    } else {
        preferences.SetString(words[1], words[2]);
    }
}

void Relaunch(Driver& driver, const Words& words) {
    if (words.Count() > 1) {
        const std::optional<Date> date = Date::Parse(words[1]);
        if (!date) throw std::runtime_error("that is no date");
        // The date stays in the launch options, so a later "relaunch" without one starts on this
        // date again.
        driver.LaunchOptions().date = date;
    }
    driver.Launch();
}

void CallMethod(Driver& driver, const Words& words) {
    const Ref<Object> object = driver.GetScene().Find(words[1]);
    if (!object) throw std::runtime_error("there is no object of that name");
    const Call call(Json::Parse(QuoteJson(words[2]), "call"));
    call.Run(call.Resolve(*object));
}

void PrintTexts(Driver& driver, const Words&) {
    for (const std::string& text : VisibleTexts(driver.GetScene())) {
        // Line breaks become spaces so that each text keeps to one line of output.
        fmt::print(driver.Out(), "text {}\n", ReplaceAll(text, "\n", " "));
    }
}

void PrintStats(Driver& driver, const Words&) {
    // The report also empties the figures, so each "stats" covers the frames since the one before
    // it.
    fmt::print(driver.Out(), "{}\n", driver.Stats().Report(driver.GetScene().CountObjects()));
}

void Tilt(Driver& driver, const Words& words) {
    // Runs no frame: the tilt first counts in the frame that the next command runs.
    driver.GetApp().Feed().SetAcceleration(kRight * words.Number(1));
}

void SwitchAutopilot(Driver& driver, const Words& words) {
    // The function object owns its autopilot, so each "on" begins with a new one that has learnt
    // nothing yet, and "off" discards it.
    driver.pilot = words.IsOn(1) ? std::function<void()>(Autopilot(driver)) : nullptr;
    // Nothing sets the tilt once the pilot is gone, so it is levelled here rather than left as the
    // autopilot last had it.
    if (!driver.pilot) driver.GetApp().Feed().SetAcceleration(kZero);
}

/// Through the spawner, as a section would place it, in the runner's lane.
void PlaceAhead(Driver& driver, const Words& words) {
    Scene& scene = driver.GetScene();
    const Ref<Object> runner = Characters(scene).GetCurrentSkinGameObject();
    if (!runner) throw std::runtime_error("there is no runner");
    SectionRow row{.prefab = scene.GetContent().Load<Template>(words[1])};
    // The height is zero and not the runner's, so a jump does not lift what is placed. With the
    // runner at z 120, an AHEAD of 30 puts it at z 150.
    row.position = {runner->Position().x, 0, runner->Position().z + words.Number(2)};
    if (words.Count() > 3) row.data = words[3];
    scene.Find<EntitySpawner>(objects::kSpawnController)->PlaceEntity(row);
}

void PlayMonkey(Driver& driver, const Words& words) {
    std::ofstream file;
    if (words.Count() > 2) file.open(words[2]);
    // The monkey writes its moves in any case; with no FILE they land in this buffer and vanish
    // with it.
    std::ostringstream unwritten;
    Monkey(driver, words.Seconds(1), file.is_open() ? static_cast<std::ostream&>(file) : unwritten);
}

// Films the next 90 pictures of 300 x 300, one every fourth frame as the replay camera keeps them
// at 60 frames a second, then encodes them on the replay's worker and says how long that took.
void FilmGif(Driver& driver, const Words& words) {
    constexpr int kFrames = 90;
    // Taking a picture runs a frame of its own, so three more make one picture in four frames: 90
    // pictures span 360 frames, or 6 s of play at 60 a second.
    constexpr int kFramesBetween = 3;
    constexpr glm::ivec2 kSize{300, 300};
    const int quality = words.Count() > 2 ? static_cast<int>(words.Number(2)) : 25;
    std::vector<GifFrame> frames;
    for (int i = 0; i < kFrames; ++i) {
        Pixels picture = driver.Shoot(kSize);
        frames.push_back({picture.width, picture.height, std::move(picture.data)});
        for (int skipped = 0; skipped < kFramesBetween; ++skipped) driver.Step();
    }
    // Both clocks start after the filming, so the game's own frames and drawing are not counted as
    // encoding.
    const auto start = std::chrono::steady_clock::now();
    // Counts the processor time of the whole process, over all its threads, so it can exceed the
    // elapsed time when several work at once.
    const std::clock_t processor = std::clock();
    Worker worker(kFrames, words[1], quality, nullptr, nullptr);
    for (GifFrame& frame : frames) worker.Add(std::move(frame));
    worker.Start();
    while (worker.Result() == Worker::Outcome::Working) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    // Checked before the report below, which asks for the size of the file and would throw a less
    // helpful error if there were none.
    if (worker.Result() != Worker::Outcome::Saved)
        throw std::runtime_error("cannot write " + words[1]);
    fmt::print(driver.Out(),
               "gif {} frames of {}x{} at quality {}: {:.3f} s, {:.3f} s of processor, {} kB\n",
               kFrames, kSize.x, kSize.y, quality, seconds.count(),
               double(std::clock() - processor) / CLOCKS_PER_SEC,
               std::filesystem::file_size(words[1]) / 1024);
}

// The usage text is also the rule for how many words a command takes, so an argument added to a
// function needs its word here. The lambdas capture nothing, which lets them stand as plain
// function pointers.
constexpr Command kCommands[] = {
    {"wait SECONDS", [](Driver& d, const Words& w) { d.Wait(w.Seconds(1)); }},
    {"until EVENT [SECONDS]", [](Driver& d, const Words& w) { d.Until(w[1], w.Seconds(2, 60)); }},
    {"tap TARGET", [](Driver& d, const Words& w) { Tap(d, Aim(d, w[1])); }},
    {"hold TARGET", [](Driver& d, const Words& w) { Hold(d, Aim(d, w[1])); }},
    {"release", [](Driver& d, const Words&) { Release(d); }},
    {"drag TARGET TARGET [SECONDS]", DragBetween},
    {"wheel TARGET NOTCHES", TurnWheel},
    {"back", [](Driver& d, const Words&) { PressKey(d, Key::Back, 0); }},
    {"key KEY [SECONDS]", PressNamedKey},
    {"tilt G", Tilt},
    {"autopilot on|off", SwitchAutopilot},
    {"place TEMPLATE AHEAD [DATA]", PlaceAhead},
    {"monkey SECONDS [FILE]", PlayMonkey},
    {"pref KEY VALUE", SetPreference},
    {"relaunch [YYYY-MM-DD]", Relaunch},
    {"call OBJECT CALL", CallMethod},
    {"texts", PrintTexts},
    {"rate FRAMES", SetFrameRate},
    {"render on|off", [](Driver& d, const Words& w) { d.drawsEveryFrame = w.IsOn(1); }},
    {"shot FILE", [](Driver& d, const Words& w) { d.onShot(w[1]); }},
    {"stats", PrintStats},
    {"gif FILE [QUALITY]", FilmGif},
};

}  // namespace

void RunCommand(Driver& driver, std::string_view line) {
    const Words words(line);
    // The count is tested first because a blank line has no first word to look at.
    if (words.Count() == 0 || words[0].starts_with('#')) return;
    for (const Command& command : kCommands) {
        const Words usage(command.usage);
        if (usage[0] != words[0]) continue;
        // Each optional argument opens one bracket, so the brackets count the words that may be
        // left out.
        const size_t optional = std::ranges::count(command.usage, '[');
        // For "drag TARGET TARGET [SECONDS]", four words with one optional, three or four words
        // pass, while two fail since 2 + 1 < 4. Adding on the left avoids subtracting unsigned
        // counts.
        if (words.Count() > usage.Count() || words.Count() + optional < usage.Count()) {
            throw std::runtime_error(fmt::format("usage: {}", command.usage));
        }
        return command.run(driver, words);
    }
    throw std::runtime_error("there is no such command");
}

}  // namespace klomb

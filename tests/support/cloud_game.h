#pragma once

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "game/frontend/missions/mission_controller.h"
#include "game/online/cloud_controller.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/share_sheet.h"
#include "support/fake_http_client.h"
#include "support/play_fixture.h"

namespace klomb {

inline constexpr std::string_view kEndpoint = "https://cloud.test/prod/klomb-ind";
inline constexpr std::string_view kCloudKey = "k3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk";
inline constexpr std::string_view kBusy =
    "Cannot Initialize Controller unless it's in a ready state.";
inline constexpr std::string_view kUploadUrl = "https://upload.gifs.test/v1/gifs";

/// A share sheet that keeps what it was handed.
class RecordingShareSheet final : public ShareSheet {
public:
    std::vector<ShareRequest> shared;
    bool Share(const ShareRequest& request) override {
        shared.push_back(request);
        return true;
    }
};

/// Built before the game and gone after it, as the app's own services are.
struct FakeNetwork {
    FakeHttpClient http;
    Services services{.cloud = {std::string(kEndpoint), std::string(kCloudKey)}};
    RecordingShareSheet sheet;
};

/// A mission that no round completes.
inline std::string MissionJson(int id, std::string_view title) {
    return fmt::format(R"({{"id": {}, "title": "{}", "category": "1", "visible": "true",
                          "triggers": {{"singleRoundScore": 90000}}, "checkPeriods": ["onDeath"]}})",
                       id, title);
}

/// The real game with an endpoint configured, on whatever network the test class provides first.
class CloudPlay : public PlayFixture {
protected:
    /// Puts the game on this network, with nothing in the sections to end a round.
    void Connect(HttpClient& http, Services& services, ShareSheet& sheet) {
        GetScene().Provide<HttpClient>(http);
        GetScene().Provide(services);
        GetScene().Provide<ShareSheet>(sheet);
        PassThroughEverything();
        Prefs().SetInt("TUT_MissionsHasBeenPrompted", 1);
    }
    CloudController& Controller() { return *Cloud(); }
    /// The titles of every mission loaded, by index.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        const MissionController& missions = *Missions(GetScene());
        for (int tab = 0; tab < 6; ++tab) {
            for (const int index : missions.GetMissionList(tab)) {
                titles.resize(std::max<size_t>(titles.size(), index + 1));
                titles[index] = missions.GetMission(index).missionTitle;
            }
        }
        return titles;
    }
    /// A replay in the data folder, of these bytes.
    std::filesystem::path Replay(std::string_view name, std::string_view bytes) {
        std::filesystem::path path = GetScene().Service<Device>().dataFolder / "Gifs" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    void RunAndDie() {
        Play("wait 3; tap StartButton; until CONTROL_STARTED; wait 4");
        StrikeDown();
        Play("wait 1; tap 360,640; until AUDIO_TALLY_END; wait 0.5");
        // A new best posts twice at once, and the second post says that the first is running.
        std::erase(problems, kBusy);
    }
};

/// The real game on a network of the test's own, with an endpoint configured and no GIF host.
class CloudGame : public FakeNetwork, public CloudPlay {
protected:
    CloudGame() { Connect(http, services, sheet); }

    void Answer(size_t index, HttpResponse response) {
        http.Reply(index, std::move(response));
        http.Poll();
        Play("wait 0.1");
    }
    void Answer(size_t index, std::string body) {
        Answer(index, {.status = 200, .body = std::move(body)});
    }
    /// Boots, and answers the two questions with nothing much.
    void BootAnswered() {
        Play("until LOAD_COMPLETE_START_GAME; wait 0.1");
        Answer(0, "{}");
        Answer(1, "{}");
        ASSERT_THAT(http.sent, testing::SizeIs(2));
    }
};

}  // namespace klomb

/*
 * Sends run scores to the platform's games service and, when `doAWS` is set, on to the cloud, and
 * loads the best lines back. `OnCreate` registers one shared instance, starts a silent sign-in and
 * loads the installation's id from the preferences. `Post` stores the score in `mBoard`, which the
 * posting methods read instead of taking it as an argument. Sign-in answers set `isAuthed`, and
 * `Report` sends nothing while it is false. The games service gets whole hundredths of a metre,
 * which `GetScores` turns back into metres.
 */
#include "game/online/leader_board_controller.h"

#include <array>
#include <cmath>
#include <limits>
#include <random>

#include <fmt/format.h>

#include "base/json.h"
#include "base/log.h"
#include "base/names.h"
#include "game/online/cloud_controller.h"
#include "platform/games_service.h"
#include "platform/preferences.h"

namespace klomb {

namespace {

// Kept by the boards themselves, beside the store's keys.
constexpr std::string_view kInstallIdKey = "INSTALL_ID";
// The value 1 means that an id has been stored, so later starts read that one instead of making
// another.
constexpr std::string_view kHasInitKey = "hasInit";

// Lines that a board shows at most.
constexpr int kLinesShown = 10;

/// A random identifier in the usual form: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
/// It names this installation, so it comes from the machine, not from the game's seeded draws.
std::string NewGuid() {
    std::random_device entropy;
    std::array<uint32_t, 4> words{entropy(), entropy(), entropy(), entropy()};
    // The upper half of this word prints as the second group and the lower half as the third,
    // whose first digit must be the version. For example 0x12345678 becomes 0x12344678 and prints
    // as 1234-4678.
    words[1] = (words[1] & 0xffff0fffu) | 0x00004000u;  // version 4: random
    // Only the top two bits are fixed, so the fourth group starts with 8, 9, a or b. The lower
    // half of this word joins the last word to make the final twelve digits.
    words[2] = (words[2] & 0x3fffffffu) | 0x80000000u;  // the standard variant
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16,
                       words[1] & 0xffffu, words[2] >> 16, words[2] & 0xffffu, words[3]);
}

}  // namespace

void LeaderBoardController::Describe(Schema<LeaderBoardController>& schema) {
    schema.Field("GPGS_LeaderboardNames", &LeaderBoardController::GPGS_LeaderboardNames);
    schema.Field("GC_LeaderboardNames", &LeaderBoardController::GC_LeaderboardNames);
    schema.Field("doAWS", &LeaderBoardController::doAWS);
    schema.Field("postDebug", &LeaderBoardController::postDebug);
    schema.Field("boardScreen", &LeaderBoardController::boardScreen);
    schema.Method("ShowLeaderBoard", &LeaderBoardController::ShowLeaderBoard);
}

// A board's number is its index in either list, so both lists need the same length and the same
// order.
void LeaderBoardController::Validate(const Json& where, const Reader&) const {
    if (std::ssize(GPGS_LeaderboardNames) != kBoardCount ||
        std::ssize(GC_LeaderboardNames) != kBoardCount) {
        where.Fail("each list of board names names the best run's board, then the distance's");
    }
}

LeaderBoardController* Leaderboards() {
    return LeaderBoardController::Instance().Get();
}

void LeaderBoardController::OnCreate() {
    // A second controller destroys its own object before it signs in or touches the preferences,
    // and the first stays registered.
    if (instance && instance.Get() != this) return Owner().Destroy();
    instance = this;
    hasInit = Service<Preferences>().GetInt(kHasInitKey) == 1;
    Auth();
    // This has to run before `Init`, which raises `hasInit` and reads the id back. With the two
    // swapped, the flag would already be up and no id would be made on a first start.
    if (!hasInit) CreateIdentity();
    Init();
}

void LeaderBoardController::OnDestroy() {
    // A rejected duplicate also ends up here, and the test keeps it from clearing the registration
    // of the controller that is in use.
    if (instance.Get() == this) instance = {};
}

GamesService* LeaderBoardController::Games() const {
    return GetScene().FindService<GamesService>();
}

void LeaderBoardController::Auth() {
    GamesService* games = Games();
    if (!games) return;
    if (games->IsSignedIn()) return LogInfo("Already signed in");
    games->SignInSilently([this, games](bool success) {
        isAuthed = success;
        LogInfo(success ? "==Authenticate OK" : "==Authenticate Failed");
        if (!success) games->SignOut();
    });
}

void LeaderBoardController::CreateIdentity() {
    INSTALL_ID = NewGuid();
    Service<Preferences>().SetString(kInstallIdKey, INSTALL_ID);
}

void LeaderBoardController::Init() {
    Preferences& preferences = Service<Preferences>();
    INSTALL_ID = preferences.GetString(kInstallIdKey);
    DEVICE_ID = LeaderboardType::GooglePlay;
    hasInit = true;
    preferences.SetInt(kHasInitKey, 1);
}

int64_t LeaderBoardController::ToHundredths(float metres) {
    // A double holds any float exactly, and its product by 100 with ample precision.
    const double hundredths = std::trunc(static_cast<double>(metres) * 100);
    if (std::isnan(hundredths)) return 0;
    // The largest 64-bit integer has no exact double and rounds up to 2 to the power 63, one past
    // the range. The comparison below therefore includes equality, since converting that value
    // would be undefined.
    constexpr auto kMost = static_cast<double>(std::numeric_limits<int64_t>::max());
    if (hundredths >= kMost) return std::numeric_limits<int64_t>::max();
    if (hundredths <= -kMost) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(hundredths);
}

// The caller's `sType` and `sScoreInt` are overwritten, so only the metres, the board's number and
// the other descriptive fields count. `DEVICE_ID` then picks the destination.
void LeaderBoardController::Post(LeaderboardStruct board) {
    mBoard = std::move(board);
    mBoard.sType = DEVICE_ID;
    mBoard.sScoreInt = ToHundredths(mBoard.sScoreFloat);
    switch (DEVICE_ID) {
        case LeaderboardType::Gamecenter: return PostToGameCenter();
        case LeaderboardType::GooglePlay: return PostToGoogle();
        case LeaderboardType::AWS: return PostToAWS();
        case LeaderboardType::None: return;
    }
}

void LeaderBoardController::PostToGoogle() {
    Report(GPGS_LeaderboardNames);
}

void LeaderBoardController::PostToGameCenter() {
    Report(GC_LeaderboardNames);
}

void LeaderBoardController::Report(const std::vector<std::string>& names) {
    GamesService* games = Games();
    if (!isAuthed || !games) {
        if (postDebug) LogInfo("Not authenticated to post to leaderboards");
        return;
    }
    // The number comes from whoever called `Post`, so it is checked before it indexes the list; a
    // bad one is logged and nothing is sent.
    if (mBoard.sBoardID < 0 || mBoard.sBoardID >= std::ssize(names)) {
        return LogWarning(fmt::format("There is no leaderboard {}", mBoard.sBoardID));
    }
    const std::string& board = names[mBoard.sBoardID];
    if (postDebug) {
        LogInfo(fmt::format("Reporting to Leaderboard [{}] a score of [{}]", board,
                            mBoard.sScoreFloat));
    }
    games->ReportScore(board, mBoard.sScoreInt, [](bool success) {
        LogInfo(success ? "Reported score successfully" : "Failed to report score");
    });
    // Reached only after the sign-in and board checks above, and without waiting for the games
    // service's answer, so a score it refuses still goes to the cloud.
    if (doAWS) PostToAWS();
}

void LeaderBoardController::PostToAWS() {
    CloudController* cloud = Cloud();
    if (!cloud) return;
    // Both names are of the same kind, so the device and the type read alike; the board's
    // number is not sent.
    cloud->SendScore(INSTALL_ID, std::string(EnumName(DEVICE_ID)),
                     fmt::format("{:.2f}", mBoard.sScoreFloat),
                     std::string(EnumName(mBoard.sType)));
}

void LeaderBoardController::ShowLeaderBoard() {
    if (postDebug) LogInfo("Showing leaderboards");
    GamesService* games = Games();
    if (!games) return;
    // A signed-out player gets the sign-in instead of the boards. Its answer only records the
    // result, so the boards open on a later call.
    if (!games->IsSignedIn()) {
        LogIn();
        if (postDebug) LogInfo("Authing...");
        return;
    }
    if (postDebug) LogInfo("Is Authed, showing leaderboard");
    // The game's own screen is the fallback for when the service reports that it did not show its
    // boards.
    if (!games->ShowBoards() && boardScreen) boardScreen->SetActive(true);
}

void LeaderBoardController::LogIn() {
    if (GamesService* games = Games()) {
        games->SignIn([this](bool success) {
            isAuthed = success;
            LogInfo(success ? "Login Sucess" : "Login failed");
        });
    }
}

void LeaderBoardController::ParseZedrikScore(const Json& obj) {
    if (!obj.IsObject()) return;
    for (const auto& [key, value] : obj.AsObject()) {
        if (key != "score" || !value.IsNumber()) continue;
        const double metres = value.AsDouble();
        // The number is parsed as a double, and converting one beyond the float range would be
        // undefined. Such a value is skipped, and `zedrikScore` keeps what it had.
        if (!std::isfinite(metres) || std::abs(metres) > std::numeric_limits<float>::max())
            continue;
        LogInfo("setting score");
        zedrikScore = static_cast<float>(metres);
    }
}

// The returned reference is to the member list, which is emptied here and filled when the service
// answers. A caller may thus see it empty at first and must look again later. It stays empty
// without a service or for a number outside the list.
const std::vector<LeaderBoardController::LeaderboardStruct>& LeaderBoardController::GetScores(
    int boardID) {
    LeadersList.clear();
    GamesService* games = Games();
    if (!games || boardID < 0 || boardID >= std::ssize(GPGS_LeaderboardNames)) return LeadersList;
    games->LoadScores(GPGS_LeaderboardNames[boardID], kLinesShown,
                      [this, boardID](std::vector<BoardScore> best) {
                          // Cleared again because two requests may overlap: without this, the
                          // second answer would add its lines below the first's.
                          LeadersList.clear();
                          for (BoardScore& line : best) {
                              // The service's whole hundredths become metres again, so a score of
                              // 1234 is shown as 12.34.
                              LeadersList.push_back({.sScoreInt = line.score,
                                                     .sScoreFloat = line.score / 100.0f,
                                                     .sUserName = std::move(line.name),
                                                     .sBoardID = boardID,
                                                     .sType = DEVICE_ID,
                                                     .sRank = line.rank,
                                                     .sUserID = std::move(line.player)});
                          }
                      });
    return LeadersList;
}

// Empty when there is no games service.
std::string LeaderBoardController::PlayerId() const {
    GamesService* games = Games();
    return games ? games->PlayerId() : "";
}

}  // namespace klomb

#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/games_service.h"

struct sqlite3;

namespace klomb {

/// The games service of a machine with none: its boards are kept in `boards.db` in the data
/// folder, and its only player is the one at this machine, made at the first sign-in. It has no
/// screen of its own, so the game draws the boards. Every answer comes at once.
class LocalGamesService final : public GamesService {
public:
    /// An empty folder keeps the boards in memory, for one launch.
    explicit LocalGamesService(const std::filesystem::path& folder);
    ~LocalGamesService() override;
    LocalGamesService(const LocalGamesService&) = delete;
    LocalGamesService& operator=(const LocalGamesService&) = delete;

    bool IsSignedIn() const override { return !_player.empty(); }
    std::string PlayerId() const override { return _player; }
    /// Succeeds unless the player has signed out or the file cannot be used.
    void SignInSilently(Answer answer) override;
    /// There is nobody else to be, so it asks nothing.
    void SignIn(Answer answer) override;
    void SignOut() override;
    void ReportScore(std::string_view board, int64_t score, Answer answer) override;
    bool ShowBoards() override { return false; }
    void LoadScores(std::string_view board, int count, ScoresAnswer answer) override;

private:
    class Statement;
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    bool SignInAs(bool asked);
    /// Opens the file, or another in place of one that cannot be read.
    void Open();
    void OpenFile();
    void Execute(const char* sql);
    void Check(int result) const;

    std::filesystem::path _path;
    sqlite3* _database = nullptr;
    std::string _player;  ///< empty while signed out
};

}  // namespace klomb

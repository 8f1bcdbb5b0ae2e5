/*
 * Keeps a single player and the best score per board in a SQLite database. A sign-in opens the
 * database through `Open` and sets `_player`; the other calls touch the database only while
 * `_player` is set, so they can rely on it being open. SQLite errors become exceptions in `Check`,
 * and the public methods catch them, log them and answer with failure or with what they have.
 */
#include "platform/local_games_service.h"

#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "base/log.h"

namespace klomb {

// Owns one prepared statement, finalized when it goes out of scope. `Bind` returns the statement
// so that a temporary can be bound and run in one expression. Places for `Bind` count from 1,
// columns from 0.
class LocalGamesService::Statement {
public:
    Statement(const LocalGamesService& service, const char* sql) : _service(service) {
        // If this throws, the destructor does not run, but SQLite leaves the handle null on an
        // error, so nothing leaks.
        service.Check(sqlite3_prepare_v2(service._database, sql, -1, &_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int place, int64_t value) {
        _service.Check(sqlite3_bind_int64(_handle, place, value));
        return *this;
    }
    Statement& Bind(int place, std::string_view value) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
        _service.Check(sqlite3_bind_text64(_handle, place, value.data(), value.size(),
                                           SQLITE_TRANSIENT, SQLITE_UTF8));
        return *this;
    }

    /// True while there is another row.
    bool Step() {
        const int result = sqlite3_step(_handle);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) _service.Check(result);
        return false;
    }

    int64_t Integer(int column) const { return sqlite3_column_int64(_handle, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        // A NULL column gives a null pointer, read here as empty text.
        return text ? std::string(text, sqlite3_column_bytes(_handle, column)) : "";
    }

private:
    const LocalGamesService& _service;
    sqlite3_stmt* _handle = nullptr;
};

LocalGamesService::LocalGamesService(const std::filesystem::path& folder)
    : _path(folder.empty() ? ":memory:" : folder / "boards.db") {}

LocalGamesService::~LocalGamesService() {
    sqlite3_close(_database);
}

void LocalGamesService::SignInSilently(Answer answer) {
    answer(SignInAs(false));
}

void LocalGamesService::SignIn(Answer answer) {
    answer(SignInAs(true));
}

void LocalGamesService::SignOut() {
    if (!IsSignedIn()) return;
    // The player is signed out for this launch even if the database cannot record it.
    try {
        Statement(*this, "UPDATE player SET signedIn = 0").Step();
    } catch (const std::runtime_error& error) {
        LogWarning(error.what());
    }
    _player.clear();
}

// The player is made at the first sign-in, and a silent one gives way to an earlier sign-out.
bool LocalGamesService::SignInAs(bool asked) {
    try {
        Open();
        std::optional<std::pair<std::string, bool>> found;  // the player and whether signed in
        // The statement lives only as long as this `if`, so the row is copied into `found` and the
        // read is over before the writes below.
        if (Statement player(*this, "SELECT id, signedIn FROM player"); player.Step()) {
            found.emplace(player.Text(0), player.Integer(1) == 1);
        }
        if (!found) {
            std::random_device entropy;
            // Each half is padded to eight digits, so the identifier has sixteen: 0x1f is written
            // 0000001f.
            const std::string id =
                fmt::format("{:08x}{:08x}", entropy(), entropy());  // 64 random bits
            Statement(*this, "INSERT INTO player(id, name, signedIn) VALUES(?, 'You', 1)")
                .Bind(1, id)
                .Step();
            _player = id;
        } else if (asked || found->second) {
            Statement(*this, "UPDATE player SET signedIn = 1").Step();
            _player = found->first;
        }
    } catch (const std::runtime_error& error) {
        LogWarning(error.what());
    }
    // A silent sign-in after a sign-out takes neither branch above, so `_player` stays empty and
    // this is false.
    return IsSignedIn();
}

void LocalGamesService::ReportScore(std::string_view board, int64_t score, Answer answer) {
    if (!IsSignedIn()) return answer(false);
    try {
        // The key is board and player, so a second report meets the first. With 500 stored, 700
        // replaces it and 300 changes nothing; both are answered with success.
        Statement(*this,
                  "INSERT INTO scores(board, player, score) VALUES(?, ?, ?) "
                  "ON CONFLICT DO UPDATE SET score = excluded.score WHERE excluded.score > score")
            .Bind(1, board)
            .Bind(2, _player)
            .Bind(3, score)
            .Step();
    } catch (const std::runtime_error& error) {
        LogWarning(error.what());
        return answer(false);
    }
    // Outside the `try`, so that an exception thrown by the answer itself is not taken for a
    // database error and answered twice.
    answer(true);
}

void LocalGamesService::LoadScores(std::string_view board, int count, ScoresAnswer answer) {
    std::vector<BoardScore> best;
    if (IsSignedIn()) {
        try {
            // The ranks are worked out over the whole board before the limit cuts it. Scores of
            // 900, 700, 700 and 400 rank 1, 2, 2 and 4.
            Statement rows(*this,
                           "SELECT RANK() OVER (ORDER BY score DESC), player, name, score "
                           "FROM scores JOIN player ON player.id = scores.player "
                           "WHERE board = ? ORDER BY score DESC LIMIT ?");
            rows.Bind(1, board).Bind(2, count);
            while (rows.Step()) {
                best.push_back({.rank = static_cast<int>(rows.Integer(0)),
                                .player = rows.Text(1),
                                .name = rows.Text(2),
                                .score = rows.Integer(3)});
            }
        } catch (const std::runtime_error& error) {
            LogWarning(error.what());
        }
    }
    // Runs in every case: empty while signed out, and after an error with the rows read before it.
    answer(std::move(best));
}

void LocalGamesService::Open() {
    if (_database) return;
    // `Damaged` is a `runtime_error`, so its handler must come first. By the time either handler
    // closes the database, the unwinding has finalized the statements of `OpenFile`, without which
    // SQLite would refuse to close.
    try {
        OpenFile();
    } catch (const Damaged& error) {
        // The boards are a copy of what the store remembers, so an unreadable file is set
        // aside and they begin again.
        LogWarning(fmt::format("{}; the boards begin again", error.what()));
        sqlite3_close(std::exchange(_database, nullptr));
        std::error_code ignored;
        std::filesystem::rename(_path, _path.string() + ".unreadable", ignored);
        OpenFile();
    } catch (const std::runtime_error&) {
        sqlite3_close(std::exchange(_database, nullptr));
        throw;
    }
}

void LocalGamesService::OpenFile() {
    // SQLite reads little or nothing of the file here; a file that is no database shows itself at
    // the statements that follow.
    Check(sqlite3_open(_path.c_str(), &_database));
    Execute(
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS player("
        "  id TEXT PRIMARY KEY, name TEXT NOT NULL, signedIn INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS scores("
        "  board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,"
        "  PRIMARY KEY(board, player))");
    // A sound file gives the single row "ok"; anything else is thrown as damage, so that `Open`
    // starts afresh.
    if (Statement check(*this, "PRAGMA quick_check"); !check.Step() || check.Text(0) != "ok") {
        throw Damaged(fmt::format("{}: damaged", _path.string()));
    }
}

void LocalGamesService::Execute(const char* sql) {
    Check(sqlite3_exec(_database, sql, nullptr, nullptr, nullptr));
}

void LocalGamesService::Check(int result) const {
    const std::string reason = fmt::format("{}: {}", _path.string(), sqlite3_errmsg(_database));
    switch (result) {
        case SQLITE_OK: return;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw Damaged(reason);
        default: throw std::runtime_error(reason);
    }
}

}  // namespace klomb

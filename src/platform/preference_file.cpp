/*
 * Keeps the preferences in a SQLite file, within a folder locked for one running copy. The
 * constructor takes the lock, `Load` opens the database and reads every usable row, and `Store`
 * writes a set of changed keys in one transaction. `MoveAside` renames a file that cannot be read,
 * after which `Load` can start a new one. `Check` decides which SQLite errors count as damage.
 */
#include "platform/preference_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

namespace klomb {
namespace fs = std::filesystem;

class PreferenceFile::Statement {
public:
    Statement(const PreferenceFile& file, const char* sql) : _file(file) {
        file.Check(sqlite3_prepare_v2(file._database, sql, -1, &_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(_handle); }

    void Bind(int place, int value) { sqlite3_bind_int(_handle, place, value); }
    void Bind(int place, float value) { sqlite3_bind_double(_handle, place, value); }
    void Bind(int place, const std::string& value) {
        // SQLITE_STATIC makes no copy: the string must stay alive and unchanged until the
        // statement has run. `Store` binds strings its caller owns.
        sqlite3_bind_text64(_handle, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// True while there is another row; afterwards the statement can be run again.
    bool Step() {
        const int result = sqlite3_step(_handle);
        // The reset returns the error of the failed step, if there was one, and readies the
        // statement for new values. A row is left unreset, since its columns are still to be read.
        if (result != SQLITE_ROW) _file.Check(sqlite3_reset(_handle));
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return text ? std::string(text, sqlite3_column_bytes(_handle, column)) : "";
    }

    /// Nothing for what the game never writes: nulls, blobs and oversized integers.
    std::optional<Preferences::Value> Value(int column) const {
        switch (sqlite3_column_type(_handle, column)) {
            case SQLITE_TEXT: return Text(column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_handle, column));
            case SQLITE_INTEGER:
                // An integer beyond `int`, such as 2147483648, leaves the switch and counts as
                // nothing instead of being cut short.
                if (const auto whole = sqlite3_column_int64(_handle, column);
                    std::in_range<int>(whole)) {
                    return static_cast<int>(whole);
                }
        }
        return std::nullopt;
    }

private:
    const PreferenceFile& _file;
    sqlite3_stmt* _handle = nullptr;
};

PreferenceFile::PreferenceFile(const fs::path& folder) : _path(folder / "prefs.db") {
    std::error_code error;
    fs::create_directories(folder, error);
    // Writing alone is not enough: without the execute permission the files inside a folder cannot
    // be reached.
    if (error || access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot keep saved data here: {}", folder.string(),
                                             error ? error.message() : "not writable"));
    }
    // The lock belongs to the open descriptor and ends when the process does, even in a crash.
    // O_CLOEXEC keeps a program started by the game from inheriting it and holding the lock on.
    _folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB fails at once instead of waiting for the other copy. Only EWOULDBLOCK means that
    // there is one; after any other failure the game goes on without a lock.
    if (flock(_folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws.
        close(_folderLock);
        throw std::runtime_error(
            fmt::format("{}: another copy of Klomb is using this data folder", folder.string()));
    }
}

PreferenceFile::~PreferenceFile() {
    // The database is closed first, so that no other copy gets in while SQLite finishes its files.
    sqlite3_close(_database);
    close(_folderLock);
}

Preferences::Values PreferenceFile::Load() {
    Check(sqlite3_open(_path.c_str(), &_database));
    // `value` has no declared type, so SQLite converts nothing: an `int`, a `float` and a text
    // each come back as the kind they were stored as.
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    Preferences::Values values;
    for (Statement rows(*this, "SELECT key, value FROM prefs"); rows.Step();) {
        if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    // Reading the rows does not visit the index, which every write needs.
    if (Statement check(*this, "PRAGMA quick_check"); !check.Step() || check.Text(0) != "ok") {
        throw Damaged("its index is damaged");
    }
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    return values;
}

fs::path PreferenceFile::MoveAside() {
    // Closing would normally fold the write-ahead log into the database and delete it; this keeps
    // the files as they were found. `Load` must have opened the database before.
    sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(std::exchange(_database, nullptr));
    fs::path aside;
    // Takes the first free number: with prefs-unreadable-1.db present, the next is
    // prefs-unreadable-2.db.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = _path.parent_path() / fmt::format("prefs-unreadable-{}.db", number);
    }
    // The log moves under the matching name, so that it stays with its database and is not found
    // beside a new prefs.db.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path file = _path.string() + suffix;
        if (fs::exists(file)) fs::rename(file, aside.string() + suffix);
    }
    return aside;
}

void PreferenceFile::Store(const std::set<std::string>& keys, const Preferences::Values& values) {
    // Outside the `try`, since there is nothing to roll back if it fails. IMMEDIATE takes the
    // write lock now, not at the first write.
    Execute("BEGIN IMMEDIATE");
    try {
        Statement write(*this, "REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement erase(*this, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            // A key missing from `values` has been removed, so its row is deleted.
            if (found != values.end()) {
                std::visit([&](const auto& value) { write.Bind(2, value); }, found->second);
            }
            Statement& statement = found != values.end() ? write : erase;
            statement.Bind(1, key);
            statement.Step();
        }
        Execute("COMMIT");
    } catch (const std::runtime_error&) {
        // Not through `Execute`: SQLite may have rolled back by itself, and an error from this
        // call must not replace the one being rethrown.
        sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database, sql, nullptr, nullptr, nullptr));
}

void PreferenceFile::Check(int result) const {
    if (result == SQLITE_OK) return;
    // A full disk fails wherever the next page is wanted, even in opening: it must never pass for
    // a damaged file, which would be moved aside.
    if (result == SQLITE_FULL || sqlite3_system_errno(_database) == ENOSPC) {
        throw std::runtime_error(
            fmt::format("{}: the disk is full; free some space to keep playing", _path.string()));
    }
    const char* reason = sqlite3_errmsg(_database);
    switch (result) {
        case SQLITE_CANTOPEN:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:
        case SQLITE_NOTADB: throw Damaged(reason);
        default: throw std::runtime_error(fmt::format("{}: {}", _path.string(), reason));
    }
}

}  // namespace klomb

#pragma once

#include <filesystem>
#include <stdexcept>

#include "platform/preferences.h"

struct sqlite3;

namespace klomb {

/// The database behind `Preferences`. It holds the data folder against other copies of the game
/// for as long as it lives. Every failure is a `std::runtime_error`.
class PreferenceFile {
public:
    /// The fault lies with the file itself, not with the disk or another program.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit PreferenceFile(const std::filesystem::path& folder);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    /// Opens the file, making it if there is none, and reads all of it.
    Preferences::Values Load();
    /// Closes the file and gives it a name not yet taken, which is returned.
    std::filesystem::path MoveAside();
    /// In one transaction, writes each of `keys` that is in `values` and deletes the others.
    void Store(const std::set<std::string>& keys, const Preferences::Values& values);

private:
    class Statement;

    void Execute(const char* sql);
    void Check(int result) const;

    std::filesystem::path _path;
    int _folderLock = -1;
    sqlite3* _database = nullptr;
};

}  // namespace klomb

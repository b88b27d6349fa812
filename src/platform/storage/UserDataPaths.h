#pragma once
// Where the player's data lives: $XDG_DATA_HOME/starsums/, or ~/.local/share/starsums/.

#include <filesystem>

namespace ss {

class UserDataPaths {
  public:
    /// The data folder, created (mode 0700) when missing. Empty, with an error logged, when no folder can be
    /// found or created.
    static std::filesystem::path DataFolder();
    /// Where the data folder is, whether or not it exists; nothing is created. Empty when unknown.
    static std::filesystem::path DataFolderPath();
    /// The default preferences file inside the data folder (empty when there is no data folder).
    static std::filesystem::path PreferencesFile();

    static constexpr const char* FolderName = "starsums";
    static constexpr const char* PreferencesFileName = "preferences.sqlite";
};

}  // namespace ss

// The starsums executable: reads the command line, sets up the process-wide services, builds the start
// game's scenes and runs them in a window or headless, optionally under an automation script.
//
// Sections: resources folder; preferences; hosts; main.

#include <SDL.h>
#include <SDL_ttf.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "gallery/GalleryScene.h"
#include "game/LanguageSwitch.h"
#include "game/ModuleFile.h"
#include "game/ParentsOptions.h"
#include "game/ProcessState.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/StartupScene.h"
#include "platform/app/Automation.h"
#include "platform/app/BrowserHost.h"
#include "platform/app/CommandLine.h"
#include "platform/app/DemoScene.h"
#include "platform/app/HeadlessHost.h"
#include "platform/app/PlatformLanguage.h"
#include "platform/app/ScriptReader.h"
#include "platform/app/WindowHost.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/render/FontCache.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqliteDatabase.h"
#include "platform/storage/SqliteFiles.h"
#include "platform/storage/SqlitePreferencesStore.h"
#include "platform/storage/UserDataPaths.h"
#include "promotion/NativePluginFactory.h"
#include "resources/SpriteMetaReader.h"
#include "startup/ReflectedTypes.h"
#include "tasks/AnswerHistory.h"
#include "tasks/ChildProfiles.h"
#include "tasks/ContentLanguage.h"
#include "tasks/DataBase.h"
#include "tasks/ReportCommand.h"
#include "ui/Captions.h"
#include "wiring/FrameworkDemoScene.h"

namespace {

constexpr std::uint32_t kHeadlessSeed = 1;
// Run's status when the page's animation frames carry the game on after main returns.
constexpr int kRunsInPage = -1;

// --- resources folder ---

/// --data, else the installed folder (`../share/starsums` from the executable), else "resources" beside
/// the executable (a build folder), else the build's resources folder.
std::string ResourcesFolder(const ss::CommandLine& options) {
    if (!options.dataFolder.empty()) return options.dataFolder;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path bin = exe.parent_path();
        for (const std::filesystem::path& candidate :
             {bin.parent_path() / "share" / "starsums", bin / "resources"})
            if (std::filesystem::is_directory(candidate, ec)) return candidate.string();
    }
    return STARSUMS_BUILD_RESOURCES;
}

// --- module ---

/// A file an option names, read whole when it is a regular file of at most `maxSize` bytes. Nothing, with
/// the reason in `error`, otherwise (a folder, a device such as /dev/zero, a file too large).
std::optional<std::string> ReadOptionFile(const std::string& path, std::uintmax_t maxSize,
                                          std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        error = "no such file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = std::filesystem::is_directory(status) ? "it is a folder" : "it is not a regular file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > maxSize) {
        error = "larger than " + std::to_string(maxSize) + " bytes";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!file || !file.read(text.data(), static_cast<std::streamsize>(size))) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text;
}

/// The module's tasks from --module, read before any window opens and checked against the task database
/// of the resources folder. False (one message on stderr) when the file cannot be read, is malformed or
/// names tasks the database does not hold.
bool ReadModule(const ss::CommandLine& options, std::optional<std::vector<ss::GameTask>>& tasks) {
    if (options.moduleFile.empty()) return true;
    std::string error;
    const auto text = ReadOptionFile(options.moduleFile, ss::ModuleFile::MaxFileSize, error);
    if (!text) {
        std::fprintf(stderr, "starsums: cannot read module file %s: %s\n", options.moduleFile.c_str(),
                     error.c_str());
        return false;
    }
    ss::ModuleFile::Result result = ss::ModuleFile::Parse(*text);
    if (!result.Ok()) {
        std::fprintf(stderr, "starsums: module file %s: %s\n", options.moduleFile.c_str(),
                     result.error.c_str());
        return false;
    }
    if (result.tasks.empty()) {
        std::fprintf(stderr, "starsums: module file %s names no tasks\n", options.moduleFile.c_str());
        return false;
    }
    const auto database = ss::Resources::ReadBytes(std::string(ss::DataBase::DocumentPath) + ".json");
    const std::string beyond = ss::ModuleFile::CheckAgainstDatabase(
        result.tasks,
        database ? std::string_view(reinterpret_cast<const char*>(database->data()), database->size())
                 : std::string_view());
    if (!beyond.empty()) {
        std::fprintf(stderr, "starsums: module file %s: %s\n", options.moduleFile.c_str(), beyond.c_str());
        return false;
    }
    tasks = std::move(result.tasks);
    return true;
}

/// The resources folder must be a folder holding the task database; anything else would run an empty
/// game. False, with one message on stderr, otherwise.
bool CheckResourcesFolder(const std::string& folder) {
    std::error_code ec;
    const char* problem = nullptr;
    if (!std::filesystem::exists(folder, ec))
        problem = "no such folder";
    else if (!std::filesystem::is_directory(folder, ec))
        problem = "it is not a folder";
    else if (!ss::Resources::Exists(std::string(ss::DataBase::DocumentPath) + ".json"))
        problem = "it holds no task database (Data/DataBase.json)";
    if (!problem) return true;
    std::fprintf(stderr, "starsums: cannot use the resources folder %s: %s\n", folder.c_str(), problem);
    return false;
}

// --- preferences ---

/// --prefs, else the user's file in a window; a headless run without --prefs keeps them in memory, so
/// that scripted runs never touch the player's progress. So does a module run: a module starts from fresh
/// progress each time, which must not wipe the child's own stars. Empty for memory. The user's folder is
/// created when `create`; otherwise only named.
std::filesystem::path PreferencesFileOf(const ss::CommandLine& options, bool create) {
    if (!options.prefsFile.empty()) return options.prefsFile;
    if (options.headless || !options.moduleFile.empty()) return {};
    if (create) return ss::UserDataPaths::PreferencesFile();
    const std::filesystem::path folder = ss::UserDataPaths::DataFolderPath();
    return folder.empty() ? folder : folder / ss::UserDataPaths::PreferencesFileName;
}

/// False, with one line on stderr and nothing changed, when another game runs on the preferences file.
bool InstallPreferences(const ss::CommandLine& options) {
    const std::filesystem::path file = PreferencesFileOf(options, true);
    ss::ChildProfiles& children = ss::ChildProfiles::Instance();
    if (file.empty()) {
        ss::Preferences::Use(std::make_unique<ss::MemoryPreferencesStore>());
        children.SetPreferencesFile({});
    } else {
        auto store = std::make_unique<ss::SqlitePreferencesStore>(file);
        if (store->InUseElsewhere()) {
            std::fprintf(stderr,
                         "starsums: the game is already running with the preferences file %s; this start "
                         "changes nothing (close the other game first)\n",
                         file.c_str());
            return false;
        }
        ss::Preferences::Use(std::move(store));
        // Each child's answer history lives beside the preferences, in a file of its own, and only where
        // the preferences file itself may be kept: beside a device or a folder it stays in memory.
        std::string refused;
        children.SetPreferencesFile(ss::SqliteFiles::UsablePath(file, refused) ? file
                                                                               : std::filesystem::path());
    }
    // A device of one player becomes a device whose first child is that player, in one write.
    children.Migrate();
    children.UseCurrentHistory();
    return true;
}

/// Of the preferences file `file` and the history beside it, the ones not there yet, or the outermost
/// of their folders not there yet; Remove takes them away again (with SQLite's files beside them).
class NewFiles {
  public:
    explicit NewFiles(const std::filesystem::path& file) {
        if (file.empty()) return;
        for (const std::filesystem::path& f : {file, ss::AnswerHistory::FileBeside(file)}) Note(f);
    }
    void Remove() const {
        std::error_code ec;
        for (const std::filesystem::path& path : missing) {
            std::filesystem::remove_all(path, ec);
            for (const char* side : {"-wal", "-shm", "-journal"})
                std::filesystem::remove(path.string() + side, ec);
        }
    }

  private:
    /// The outermost part of `file`'s path that does not exist, if any.
    void Note(const std::filesystem::path& file) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) return;
        std::filesystem::path outermost = std::filesystem::absolute(file, ec);
        for (std::filesystem::path p = outermost.parent_path(); !p.empty() && p != p.parent_path();
             p = p.parent_path()) {
            if (std::filesystem::exists(p, ec)) break;
            outermost = p;
        }
        missing.push_back(outermost);
    }
    std::vector<std::filesystem::path> missing;
};

/// True when `code` (from --language) is empty, "system" or an installed content language.
bool LanguageInstalled(const std::string& code) {
    if (code.empty() || code == ss::ContentLanguage::SystemChoice) return true;
    for (const ss::LanguageInfo& info : ss::ContentLanguage::Available())
        if (info.code == code) return true;
    return false;
}

/// The parent's stored language in the preferences file `prefs`, read without writing anything; empty
/// when there is none (or no readable file).
std::string StoredLanguage(const std::filesystem::path& prefs) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(prefs, ec)) return {};
    std::string reason;
    const auto db = ss::SqliteDatabase::OpenReadOnly(prefs, reason);
    if (!db) return {};
    ss::SqliteDatabase::Statement s = db->Prepare("SELECT value FROM preferences WHERE key = ?1");
    if (!s) return {};
    const std::string key = std::string(ss::ParentsOptions::LanguageName) + "Value";
    sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(s.get()) == SQLITE_ROW ? ss::SqliteDatabase::Text(s.get(), 0) : std::string();
}

/// --report: the history beside --prefs (or the user's preferences file), printed without a window, in
/// the language a game would start in (--language, else the parent's choice, else the device's).
int RunReport(const ss::CommandLine& options) {
    const std::filesystem::path prefs = options.prefsFile.empty() ? ss::UserDataPaths::PreferencesFile()
                                                                  : std::filesystem::path(options.prefsFile);
    if (prefs.empty()) {
        std::fprintf(stderr, "starsums: no preferences file to report on (see --prefs)\n");
        return 1;
    }
    ss::Resources::SetFolder(ResourcesFolder(options));
    if (!LanguageInstalled(options.language)) {
        std::fprintf(stderr, "starsums: no content in language '%s'\n", options.language.c_str());
        return 2;
    }
    const std::string code = ss::ContentLanguage::Choose(options.language, StoredLanguage(prefs),
                                                         ss::platform_language::DeviceLanguage());
    ss::ReportWords words;
    words.text = [code](std::string_view english) { return ss::Captions::Text(code, english); };
    words.counted = [code](std::string_view english, long long n) {
        return ss::Captions::Counted(code, english, n);
    };
    return ss::ReportCommand::Run(prefs, options.reportFormat, options.reportDays,
                                  ss::AnswerHistory::NowMilliseconds(), options.reportChild, std::cout,
                                  std::cerr, words);
}

// --- hosts ---

/// Hooks that tie a host and the automation to the scene's drawing and touch layer.
void WireScene(ss::Host& host, ss::Engine& engine) {
    host.SetFrameSource([&engine] { return ss::StartSceneFrame(engine); });
}

/// Scripts are read whole before anything starts; a larger one is refused.
constexpr std::uintmax_t kMaxScriptSize = 16 << 20;

/// The script's text from --script (nothing for "-", which is read as it arrives). False, with one message
/// on stderr, when the file cannot be read.
bool ReadScript(const ss::CommandLine& options, std::optional<std::string>& text) {
    if (options.script.empty() || options.script == "-") return true;
    std::string error;
    text = ReadOptionFile(options.script, kMaxScriptSize, error);
    if (!text)
        std::fprintf(stderr, "starsums: cannot read script %s: %s\n", options.script.c_str(), error.c_str());
    return text.has_value();
}

int RunScript(ss::Host& host, const ss::CommandLine& options, const std::optional<std::string>& text) {
    ss::Automation automation(host, std::cout, std::cerr);
    automation.SetPointLocator(ss::StartScenePoint);
    if (!options.shotsFolder.empty()) automation.SetOutputFolder(options.shotsFolder);
    if (!text) {
        ss::ScriptReader reader = ss::ScriptReader::FromDescriptor(STDIN_FILENO);
        return automation.Run(reader);
    }
    ss::ScriptReader reader = ss::ScriptReader::FromText(*text);
    return automation.Run(reader);
}

/// The preferences, the language and the scene to start with, before the scene's first frame.
bool PrepareScene(const ss::CommandLine& options, ss::Engine& engine) {
    ss::RegisterReflectedTypes();
    if (!InstallPreferences(options)) return false;
    ss::LanguageSwitch::Start(options.language);  // the code was checked before
    // A window sends the player to store pages in the browser; headless runs only log where they would go.
    ss::NativePluginFactory::UseVariant(options.headless ? ss::NativePluginFactory::Variant::Editor
                                                         : ss::NativePluginFactory::Variant::Desktop);
    if (options.demo == "framework")
        ss::BuildFrameworkDemoScene(engine);
    else if (options.demo == "start")
        ss::BuildStartScene(engine);
    else if (options.demo == "gallery")
        ss::BuildGalleryScene(engine);
    else
        ss::StartupScene::Load(engine);
    return true;
}

int Run(const ss::CommandLine& options) {
    // Every singleton and slot starts fresh and is put back once the engine below is gone.
    const ss::ProcessState::Scope processState;
    // Everything the options name is checked before anything is opened or written.
    const std::string resources = ResourcesFolder(options);
    ss::Resources::SetFolder(resources);
    if (!CheckResourcesFolder(resources)) return 2;
    std::optional<std::vector<ss::GameTask>> module;
    if (!ReadModule(options, module)) return 2;
    std::optional<std::string> script;
    if (!ReadScript(options, script)) return 2;
    ss::GameSceneBuilder::SetModuleTasks(std::move(module));
    ss::FontCache::SetResourcesFolder(resources);
    // The scene's pictures decode on worker threads while the window opens and the scene builds; those of
    // dialogs and later pages are only checked there and decoded again when first drawn.
    if (options.demo.empty()) {
        ss::Resources::PrefetchTextures({"Atlases/Game", "Textures/background"});
        ss::Resources::PrefetchTextures(
            {"Atlases/Ui", "Atlases/Pictures", "Atlases/MoreGames", "Atlases/Kit", "Atlases/Animals"},
            ss::Resources::PixelsAfterLoad::Released);
    }
    ss::SpriteMetaReader::Install();
    if (!LanguageInstalled(options.language)) {
        std::string installed;
        for (const ss::LanguageInfo& info : ss::ContentLanguage::Available()) installed += " " + info.code;
        std::fprintf(stderr, "starsums: no content in language '%s' (installed:%s)\n",
                     options.language.c_str(), installed.c_str());
        return 2;
    }
    const auto seed = options.seed.value_or(
        options.headless
            ? kHeadlessSeed
            : static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    ss::Random::Seed(seed);
    ss::Screen::SetSize(options.width, options.height);

#ifdef __EMSCRIPTEN__
    // The page runs the game after main has returned: the engine lives as long as the page.
    static ss::Engine& engine = *new ss::Engine;
#else
    ss::Engine engine;
#endif
    std::unique_ptr<ss::Host> host;
    std::string error;
#ifdef __EMSCRIPTEN__
    if (!options.headless) {
        PrepareScene(options, engine);
        std::unique_ptr<ss::BrowserHost> page = ss::BrowserHost::Open(engine, error);
        if (!page) {
            std::fprintf(stderr, "starsums: cannot draw in the page (%s)\n", error.c_str());
            return 1;
        }
        WireScene(*page, engine);
        page->Scripting().SetPointLocator(ss::StartScenePoint);
        // Sound starts with the first tap (the page resumes the audio then); the device opens now.
        ss::Audio::OpenInBackground();
        // Under a script ("--script -": the page passes its lines) every frame is the script's to count.
        ss::BrowserHost* running = page.release();
        if (options.script != "-") running->Start();
        return kRunsInPage;
    }
#endif
    if (options.headless) {
        host = std::make_unique<ss::HeadlessHost>(engine);
        ss::Audio::Open(false);  // headless runs mix nothing
        if (!PrepareScene(options, engine)) return 1;
    } else if (options.script.empty()) {
        // The player's own start: the scene's first frames (the task database, the game scene's build)
        // run while the window opens. Should it not open, the files they opened go again: a run that
        // cannot open its window leaves no file behind.
        const NewFiles created(PreferencesFileOf(options, false));
        if (!PrepareScene(options, engine)) return 1;
        host = ss::WindowHost::OpenWhileStepping(engine, options.width, options.height, "StarSums", error);
        if (!host) {
            ss::Preferences::Use(nullptr);
            ss::AnswerHistory::Use(nullptr);
            created.Remove();
        }
    } else {
        // Under a script every frame is the script's to count: the scene starts once the window is open.
        host = ss::WindowHost::Open(engine, options.width, options.height, "StarSums", error);
        if (host && !PrepareScene(options, engine)) return 1;
    }
    if (!host) {
        std::fprintf(stderr,
                     "starsums: cannot open a window (%s); run with --headless to play without a display\n",
                     error.c_str());
        return 1;
    }
    if (options.fullscreen) {
        if (auto* window = dynamic_cast<ss::WindowHost*>(host.get())) window->SetFullscreen(true);
    }
    WireScene(*host, engine);

    // A window plays through the sound card when there is one, opened on a thread of its own; sources
    // made before play on the null device until then. On the player's own start it opens once the first
    // screen is shown: looking for a sound server or card slows the window's first events.
    int status = 0;
    if (!options.script.empty()) {
        if (!options.headless) ss::Audio::OpenInBackground();
        status = RunScript(*host, options, script);
    } else if (auto* window = dynamic_cast<ss::WindowHost*>(host.get())) {
        while (window->FramesDrawn() == 0 && window->RunFrames(1)) {
        }
        ss::Audio::OpenInBackground();
        window->RunUntilQuit();
    }
    host.reset();
    return status;
}

/// 0 when everything printed reached standard output; else 1, with the reason on standard error (a full
/// disk, a closed pipe), so that `starsums --help > file` on a full disk does not pass for success.
int FlushedStatus() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "starsums: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Large blocks (decoded pictures, their decoders' buffers) go back to the system when freed. By
    // default the allocator raises this limit after such a free, and the pixels freed once a renderer
    // holds them stayed in the process (about 6 MB).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    std::string error;
    const auto options = ss::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "starsums: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ss::CommandLine::Usage(), stdout);
        return FlushedStatus();
    }
    if (options->version) {
        std::printf("starsums %s\n", STARSUMS_VERSION);
        return FlushedStatus();
    }
    // Information lines (every sprite's pixels per unit, every answer) are for developers.
    if (!options->verbose) ss::Log::SetEchoLevel(ss::LogLevelKind::Warning);
    if (options->report) return RunReport(*options);
    const int status = Run(*options);
    if (status == kRunsInPage) return 0;
    ss::Audio::Close();
    ss::Preferences::Use(nullptr);
    ss::AnswerHistory::Use(nullptr);
    ss::AssetStore::Clear();
    ss::FontCache::Clear();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
    return status;
}

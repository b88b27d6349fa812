// The starsums executable: reads the command line, sets up the process-wide services, builds the start
// game's scenes and runs them in a window or headless, optionally under an automation script.
//
// Sections: resources folder; preferences; hosts; main.

#include <SDL.h>
#include <SDL_ttf.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "gallery/GalleryScene.h"
#include "game/ModuleFile.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/StartupScene.h"
#include "platform/app/Application.h"
#include "platform/app/Automation.h"
#include "platform/app/CommandLine.h"
#include "platform/app/DemoScene.h"
#include "platform/app/HeadlessHost.h"
#include "platform/app/Screen.h"
#include "platform/app/ScriptReader.h"
#include "platform/app/WindowHost.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/FontCache.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferencesStore.h"
#include "platform/storage/UserDataPaths.h"
#include "promotion/NativePluginFactory.h"
#include "resources/SpriteMetaReader.h"
#include "ui/FrameworkDemoScene.h"

namespace {

constexpr std::uint32_t kHeadlessSeed = 1;

// --- resources folder ---

/// --data, else the installed folder (`../share/starsums` from the executable), else "resources" beside
/// the executable (a build folder), else the build's resources folder.
std::string ResourcesFolder(const ss::CommandLine& options) {
    if (!options.dataFolder.empty()) return options.dataFolder;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path bin = exe.parent_path();
        for (const std::filesystem::path& candidate : {bin.parent_path() / "share" / "starsums", bin / "resources"})
            if (std::filesystem::is_directory(candidate, ec)) return candidate.string();
    }
    return STARSUMS_BUILD_RESOURCES;
}

// --- module ---

/// The module's tasks from --module, read before any window opens. False (message on stderr) when the
/// file cannot be read or is malformed.
bool ReadModule(const ss::CommandLine& options, std::optional<std::vector<ss::GameTask>>& tasks) {
    if (options.moduleFile.empty()) return true;
    std::ifstream file(options.moduleFile, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "starsums: cannot read module file %s\n", options.moduleFile.c_str());
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    ss::ModuleFile::Result result = ss::ModuleFile::Parse(text.str());
    if (!result.Ok()) {
        std::fprintf(stderr, "starsums: module file %s: %s\n", options.moduleFile.c_str(),
                     result.error.c_str());
        return false;
    }
    if (result.tasks.empty()) {
        std::fprintf(stderr, "starsums: module file %s names no tasks\n", options.moduleFile.c_str());
        return false;
    }
    tasks = std::move(result.tasks);
    return true;
}

// --- preferences ---

/// --prefs, else the user's file in a window; a headless run without --prefs keeps them in memory, so
/// that scripted runs never touch the player's progress. So does a module run: a module starts from fresh
/// progress each time, which must not wipe the child's own stars.
void InstallPreferences(const ss::CommandLine& options) {
    std::filesystem::path file = options.prefsFile;
    if (file.empty() && !options.headless && options.moduleFile.empty())
        file = ss::UserDataPaths::PreferencesFile();
    if (file.empty()) {
        ss::Preferences::Use(std::make_unique<ss::MemoryPreferencesStore>());
        return;
    }
    ss::Preferences::Use(std::make_unique<ss::SqlitePreferencesStore>(file));
}

// --- hosts ---

/// Hooks that tie a host and the automation to the scene's drawing and touch layer.
void WireScene(ss::Host& host, ss::Engine& engine) {
    host.SetFrameSource([&engine] { return ss::StartSceneFrame(engine); });
}

int RunScript(ss::Host& host, const ss::CommandLine& options) {
    ss::Automation automation(host, std::cout, std::cerr);
    automation.SetPointLocator(ss::StartScenePoint);
    if (!options.shotsFolder.empty()) automation.SetOutputFolder(options.shotsFolder);
    if (options.script == "-") {
        ss::ScriptReader reader = ss::ScriptReader::FromDescriptor(STDIN_FILENO);
        return automation.Run(reader);
    }
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "starsums: cannot read script " << options.script << "\n";
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    ss::ScriptReader reader = ss::ScriptReader::FromText(text.str());
    return automation.Run(reader);
}

int Run(const ss::CommandLine& options) {
    std::optional<std::vector<ss::GameTask>> module;
    if (!ReadModule(options, module)) return 2;
    ss::GameSceneBuilder::SetModuleTasks(std::move(module));
    const std::string resources = ResourcesFolder(options);
    ss::FontCache::SetResourcesFolder(resources);
    ss::Resources::SetFolder(resources);
    // The first screen's pictures decode on worker threads while the window opens and the scene builds.
    if (options.demo.empty())
        ss::Resources::PrefetchTextures(
            {"Atlases/Game", "Atlases/Ui", "Textures/background", "Atlases/Pictures", "Atlases/MoreGames"});
    ss::SpriteMetaReader::Install();
    InstallPreferences(options);
    const auto seed = options.seed.value_or(
        options.headless
            ? kHeadlessSeed
            : static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    ss::Random::Seed(seed);
    ss::Screen::SetSize(options.width, options.height);

    ss::Engine engine;
    std::unique_ptr<ss::Host> host;
    if (options.headless) {
        host = std::make_unique<ss::HeadlessHost>(engine);
    } else {
        std::string error;
        host = ss::WindowHost::Open(engine, options.width, options.height, "StarSums", error);
        if (!host) {
            std::fprintf(
                stderr,
                "starsums: cannot open a window (%s); run with --headless to play without a display\n",
                error.c_str());
            return 1;
        }
    }
    // A window sends the player to store pages in the browser; headless runs only log where they would go.
    ss::NativePluginFactory::UseVariant(options.headless ? ss::NativePluginFactory::Variant::Editor
                                                         : ss::NativePluginFactory::Variant::Desktop);
    // A window plays through the sound card when there is one; headless runs mix nothing.
    ss::Audio::Open(!options.headless);
    if (options.demo == "framework")
        ss::BuildFrameworkDemoScene(engine);
    else if (options.demo == "start")
        ss::BuildStartScene(engine);
    else if (options.demo == "gallery")
        ss::BuildGalleryScene(engine);
    else
        ss::StartupScene::Load(engine);
    WireScene(*host, engine);

    int status = 0;
    if (!options.script.empty())
        status = RunScript(*host, options);
    else if (auto* window = dynamic_cast<ss::WindowHost*>(host.get()))
        window->RunUntilQuit();
    host.reset();
    return status;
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
        return 0;
    }
    if (options->version) {
        std::printf("starsums %s\n", STARSUMS_VERSION);
        return 0;
    }
    // Information lines (every sprite's pixels per unit, every answer) are for developers.
    if (!options->verbose) ss::Log::SetEchoLevel(ss::LogLevelKind::Warning);
    const int status = Run(*options);
    ss::Audio::Close();
    ss::Preferences::Use(nullptr);
    ss::AssetStore::Clear();
    ss::FontCache::Clear();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
    return status;
}

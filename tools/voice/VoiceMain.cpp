// starsums_voice: speaks every task phrase and the numbers into the resources folder, with the karaoke
// timing file of each phrase, and installs the task database with the paths filled in.
//
//   starsums_voice --database assets/tasks/DataBase.json --output build/resources
//                  [--overrides assets/voice] [--cache voice-cache.json] [--jobs 8] [--max-number 99]
//                  [--language de --voice espeak:de]
//
// English is the default language: its files go to the top of the output folder. Any other language's
// go below "Languages/<code>/", at the same paths.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ClipGenerator.h"
#include "ContentCache.h"
#include "ProcessPool.h"
#include "Synthesizer.h"
#include "TaskDocument.h"

namespace fs = std::filesystem;

namespace {

struct Arguments {
    std::string database;
    std::string output;
    std::string overrides;
    // When left empty, main uses .voice-cache.json in the output folder.
    std::string cache;
    int jobs = 8;
    int maxNumber = 99;
    std::string language = "en";
    std::string voice = "flite";
};

// Reads the options as name and value pairs; a repeated option keeps its last value, and an
// unknown name fails at once. The database, the output folder, a well-formed language code and a
// known voice are required, though the last two have defaults.
bool ParseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--database")
            args.database = value;
        else if (name == "--output")
            args.output = value;
        else if (name == "--overrides")
            args.overrides = value;
        else if (name == "--cache")
            args.cache = value;
        else if (name == "--jobs")
            args.jobs = std::atoi(value.c_str());
        else if (name == "--max-number")
            args.maxNumber = std::atoi(value.c_str());
        else if (name == "--language")
            args.language = value;
        else if (name == "--voice")
            args.voice = value;
        else
            return false;
    }
    // The code becomes a folder name, so only lower-case letters and hyphens pass, which keeps
    // slashes and dots out of the path. "de" and "pt-br" are accepted, "DE" is not.
    const bool codeOk = args.language.size() >= 2 && args.language.size() <= 8 &&
                        args.language.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string::npos;
    // The program name plus whole pairs gives an odd argc. The loop above skips a last option that
    // has no value, and this test is what rejects it.
    return !args.database.empty() && !args.output.empty() && args.maxNumber >= 0 && argc % 2 == 1 && codeOk &&
           ss::Synthesizer::IsKnownVoice(args.voice);
}

// Leaves the file untouched when its content is the same, so nothing downstream rebuilds.
bool WriteIfChanged(const std::string& path, const std::string& text) {
    {
        // The block closes the reading stream before the same file is opened for truncation below.
        std::ifstream in(path, std::ios::binary);
        if (in && std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == text) {
            return true;
        }
    }
    // The error code is not examined: if the folder could not be made, opening the file fails and
    // the function returns false.
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return out && (out << text);
}

}  // namespace

// Loads the database, works out which clips are out of date, makes those, then records the results
// and installs the database. Returns 2 for bad arguments, 1 when the database is rejected, a clip
// fails or the installed database cannot be written, and 0 otherwise.
int main(int argc, char** argv) {
    const auto began = std::chrono::steady_clock::now();
    Arguments args;
    if (!ParseArguments(argc, argv, args)) {
        std::fprintf(stderr,
                     "usage: starsums_voice --database FILE --output DIR [--overrides DIR] [--cache FILE] "
                     "[--jobs N] [--max-number N] [--language CODE] [--voice flite|espeak:NAME]\n");
        return 2;
    }

    ss::TaskDocument document;
    std::vector<std::string> errors;
    if (!document.Load(args.database, errors)) {
        for (const auto& e : errors)
            std::fprintf(stderr, "voice: %s: %s\n", args.database.c_str(), e.c_str());
        return 1;
    }

    const std::string prefix = args.language == "en" ? "" : "Languages/" + args.language + "/";
    // The prefix has to be set before Jobs and Installed are called, since the resource paths they
    // give start with it.
    document.SetPathPrefix(prefix);
    const auto jobs = document.Jobs(args.maxNumber);
    ss::ClipGenerator generator(args.output, args.overrides, ss::SpeechSettings{}, args.voice,
                                document.Forms());
    ss::ContentCache cache(args.cache.empty() ? args.output + "/.voice-cache.json" : args.cache);
    std::vector<std::string> fingerprints;
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Fingerprints share the index of their job, and pending holds such indexes, so this must
        // run for every job, including those that are up to date.
        fingerprints.push_back(generator.Fingerprint(jobs[i]));
        const std::string clip = args.output + "/" + jobs[i].path;
        // A clip counts as present in either format, but a job with timing also needs its JSON
        // file. Checking the files as well as the cache means a deleted output is made again even
        // when its fingerprint still matches.
        const bool present = (fs::exists(clip + ".opus") || fs::exists(clip + ".wav")) &&
                             (!jobs[i].hasTiming || fs::exists(args.output + "/" + jobs[i].path + ".json"));
        if (!present || !cache.IsCurrent(jobs[i].path, fingerprints[i])) pending.push_back(i);
    }

    const auto done = ss::ProcessPool::Run(
        pending, args.jobs, [] {}, [&](std::size_t i) { return generator.Generate(jobs[i]); });
    bool ok = true;
    for (std::size_t p = 0; p < pending.size(); ++p) {
        // Results are indexed by position in pending, not by job: with pending holding 4 and 9,
        // done[1] belongs to job 9.
        if (done[p]) {
            cache.Set(jobs[pending[p]].path, fingerprints[pending[p]]);
        } else {
            // Dropping the entry keeps an older fingerprint from vouching for a clip that has just
            // failed.
            cache.Erase(jobs[pending[p]].path);
            ok = false;
        }
    }
    // A cache that cannot be saved is only reported; it does not change the exit status, because
    // the clips themselves are made.
    if (!cache.Save()) std::fprintf(stderr, "voice: cannot save the cache\n");

    const std::string database = args.output + "/" + prefix + "Data/DataBase.json";
    // The database is installed even after clip failures; ok still carries those to the exit
    // status.
    if (!WriteIfChanged(database, document.Installed().dump(2) + "\n")) {
        std::fprintf(stderr, "voice: cannot write %s\n", database.c_str());
        ok = false;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("voice (%s): %zu clips, %zu made in %.2f s%s\n", args.language.c_str(), jobs.size(),
                pending.size(), seconds, ok ? "" : " (with failures)");
    return ok ? 0 : 1;
}

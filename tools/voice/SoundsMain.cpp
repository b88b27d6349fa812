// starsums_sounds DIR [OVERRIDES]: writes the feedback sounds Sounds/Correct.wav, Incorrect.wav,
// Celebration.wav and Click.wav under DIR; a file of the same path under OVERRIDES is copied instead.

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ToneSynthesizer.h"
#include "WavFile.h"

// Synthesises all four sounds up front, then writes or copies each in turn. The exit code is 2 for
// a wrong argument count, 1 when a sound failed and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: starsums_sounds RESOURCES_DIR [OVERRIDES_DIR]\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/Sounds";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An empty string means no overrides folder was given, which the loop tests before looking for
    // a recording.
    const std::string overrides = argc == 3 ? std::string(argv[2]) + "/Sounds" : std::string();
    const ss::ToneSynthesizer tones(22050);
    const std::pair<const char*, std::vector<std::int16_t>> sounds[] = {
        {"Correct", tones.Correct()},
        {"Incorrect", tones.Incorrect()},
        {"Celebration", tones.Celebration()},
        {"Click", tones.Click()},
    };
    bool ok = true;
    for (const auto& [name, samples] : sounds) {
        const std::string target = folder + "/" + name + ".wav";
        const std::string recorded = overrides + "/" + name + ".wav";
        if (!overrides.empty() && std::filesystem::exists(recorded)) {
            // The error_code overload reports a failed copy without throwing, so the remaining
            // sounds are still handled.
            std::filesystem::copy_file(recorded, target, std::filesystem::copy_options::overwrite_existing,
                                       error);
            ok = ok && !error;
        } else {
            // Write stands before ok so that an earlier failure does not skip it.
            ok = ss::WavFile::Write(target, samples, tones.SampleRate()) && ok;
        }
    }
    return ok ? 0 : 1;
}

#pragma once
// Makes one clip and its timing file: copied from a recording under the overrides folder when one is
// there, otherwise spoken by the synthesiser.

#include <memory>
#include <string>

#include "Synthesizer.h"
#include "TaskDocument.h"

namespace ss {

class ClipGenerator {
  public:
    /// `voice`: a Synthesizer voice name ("flite", "espeak:de"). `forms`: the database's spoken forms of
    /// pictures and signs (may be null: English's own rules).
    ClipGenerator(std::string outputDir, std::string overridesDir, SpeechSettings settings,
                  std::string voice = "flite", const SpokenForms* forms = nullptr);

    /// What the job's files are made from; a file whose fingerprint is unchanged need not be remade.
    std::string Fingerprint(const ClipJob& job) const;

    /// Writes `path`.opus (or, from a recording, `path`.wav) and, for a phrase with words to colour,
    /// `path`.json. The synthesiser is made
    /// on first use, so call this only in the process that will do the work.
    bool Generate(const ClipJob& job);

  private:
    std::string OutputFile(const ClipJob& job, const char* extension) const;
    std::string OverrideFile(const ClipJob& job, const char* extension) const;

    std::string outputDir;
    std::string overridesDir;
    SpeechSettings settings;
    std::string voice;
    const SpokenForms* forms;
    std::unique_ptr<Synthesizer> synthesizer;
};

}  // namespace ss

#pragma once
// Colours the word labels of the equation one by one in step with the spoken phrases, following the
// audio source the sound controller plays through and the timing files parsed into `Phrases`.
//
// Sections: timing files; following a task; per-frame step.
//
// A phrase clip is recognised by "Audio" in its name; the characters after the first five give its
// phrase number (1 to 3), and its timing key is the task name, "/Audio" and that number.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/widgets/Label.h"
#include "tasks/TimingFiles.h"

namespace ss {

class Karaoke : public Component {
    SS_COMPONENT(Karaoke)
    Karaoke();

    static constexpr int32_t AudioClipsCount = 3;
    static constexpr std::string_view AudioClipPrefix = "Audio";
    /// The separators of words in timing files: space, tab, carriage return, line feed.
    static constexpr std::array<char, 4> Punctuation = TimingFiles::Punctuation;

    // --- timing files (read with the task database; see tasks/TimingFiles.h) ---
    /// `TimingFiles::Parse`.
    static void ParseJSON(const TextAsset* resource, const std::string& key);
    /// `TimingFiles::Phrases`: parsed timing files by key, shared by all instances.
    static std::map<std::string, std::vector<Phrase>, std::less<>>& Phrases();

    // --- following a task ---
    /// Starts following a task whose first phrase key is `taskName` ("X1PLUSX2Type/2/Audio1"): rewinds the
    /// source and starts colouring `labels` (in reading order) after 1 second of scaled time.
    void Run(const std::vector<Handle<Label>>& labels, const std::string& taskName);
    void Run(const std::vector<Label*>& labels, const std::string& taskName);
    void Stop();

    /// The phrase of the playing clip at `_currentPhraseId` (the last one past the end), or nullptr when the
    /// clip has no timing.
    const Phrase* GetPhrase();
    /// Index of the word of the current phrase spoken at `time` (seconds within the clip), or -1.
    int32_t GetWordIndex(float time) const;
    /// Colours the next label and forgets it.
    void FillLabel();

    /// True for a one-character text whose character is Unicode punctuation (connector, dash, open, close,
    /// quote or other), not a maths symbol.
    static bool IsPunctuationLabel(std::string_view text);

    // Set by the scene builder.
    Color ReadColor = Color::Hex(0xD32F2F);
    Handle<AudioSource> Source;

    bool IsRunning() const { return _isRunning; }
    std::size_t LabelsLeft() const { return _labels.size(); }

  protected:
    void Update() override;

  private:
    friend struct KaraokeFields;
    Routine StartAfterDelay();
    /// Colours one label per change of the spoken word from the last word seen up to word `index` of the
    /// current phrase: a frame that comes late (a window stepping slowly) catches up with the audio.
    /// `time` is the audio position (seconds of the clip) the colouring is shown at.
    void ColourWordsUpTo(int32_t index, float time);

    std::vector<Handle<Label>> _labels;      // still to be coloured, in reading order
    const Phrase* _currentPhrase = nullptr;  // points into Phrases(), which never drops an entry
    int32_t _currentClipId = 1;
    int32_t _currentPhraseId = 0;
    int32_t _currentWordIndex = -1;  // the last word of the current phrase seen spoken, -1 before its first
    std::string _currentTaskName;
    std::string _currentWord;
    std::string _previousWord;
    std::string _previousAudioClipName;
    bool _isRunning = false;
    RoutineId startRoutine = 0;
};

}  // namespace ss

#include "game/Karaoke.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/reflect/Reflection.h"
#include "tasks/TimingFiles.h"

namespace ss {

struct KaraokeFields {
    static void Register() {
        using K = Karaoke;
        Reflection::Register<Karaoke>("Karaoke")
            .Member("ReadColor", &K::ReadColor)
            .Field<int>(
                "_currentClipId", [](const K& k) { return k._currentClipId; }, nullptr)
            .Field<int>(
                "_currentPhraseId", [](const K& k) { return k._currentPhraseId; }, nullptr)
            .Field<std::string>(
                "_currentTaskName", [](const K& k) { return k._currentTaskName; }, nullptr)
            .Field<std::string>(
                "_currentWord", [](const K& k) { return k._currentWord; }, nullptr)
            .Field<std::string>(
                "_previousAudioClipName", [](const K& k) { return k._previousAudioClipName; }, nullptr)
            .Field<bool>(
                "_isRunning", [](const K& k) { return k._isRunning; }, nullptr)
            .Field<int>(
                "_labels", [](const K& k) { return static_cast<int>(k._labels.size()); }, nullptr)
            .Method("Stop", [](K& k) { k.Stop(); });
    }
};

namespace {

// The single code point of `text` (U+FFFD for one malformed byte), or -1 when it holds none or more
// than one.
int32_t SingleCodePoint(std::string_view text) {
    if (text.empty()) return -1;
    const utf8::Decoded d = utf8::Decode(text, 0);
    return d.length == text.size() ? static_cast<int32_t>(d.codePoint) : -1;
}

// Code points of the punctuation categories (Pc, Pd, Ps, Pe, Pi, Pf, Po) in the blocks a task text can
// use: ASCII, Latin-1, General Punctuation, Supplemental Punctuation, CJK and full-width forms.
struct Range {
    int32_t first;
    int32_t last;
};
// Both ends are inclusive. Mathematical signs such as "+" (0x2B) and "=" (0x3D) lie in the gaps
// and do not count, but "-" (0x2D) does.
constexpr Range kPunctuation[] = {
    {0x21, 0x23},     {0x25, 0x2A},     {0x2C, 0x2F},     {0x3A, 0x3B},     {0x3F, 0x40},
    {0x5B, 0x5D},     {0x5F, 0x5F},     {0x7B, 0x7B},     {0x7D, 0x7D},     {0xA1, 0xA1},
    {0xA7, 0xA7},     {0xAB, 0xAB},     {0xB6, 0xB7},     {0xBB, 0xBB},     {0xBF, 0xBF},
    {0x2010, 0x2027}, {0x2030, 0x2043}, {0x2045, 0x2051}, {0x2053, 0x205E}, {0x2E00, 0x2E4F},
    {0x3001, 0x3003}, {0x3008, 0x3011}, {0x3014, 0x301F}, {0xFF01, 0xFF03}, {0xFF05, 0xFF0A},
    {0xFF0C, 0xFF0F}, {0xFF1A, 0xFF1B}, {0xFF1F, 0xFF20}, {0xFF3B, 0xFF3D}, {0xFF3F, 0xFF3F},
    {0xFF5B, 0xFF5B}, {0xFF5D, 0xFF5D}, {0xFF5F, 0xFF65},
};

}  // namespace

Karaoke::Karaoke() = default;

void Karaoke::RegisterType() {
    KaraokeFields::Register();
}

// --- timing files ---

std::map<std::string, std::vector<Phrase>, std::less<>>& Karaoke::Phrases() {
    return TimingFiles::Phrases();
}

void Karaoke::ParseJSON(const TextAsset* resource, const std::string& key) {
    TimingFiles::Parse(resource, key);
}

// --- following a task ---

void Karaoke::Run(const std::vector<Label*>& labels, const std::string& taskName) {
    std::vector<Handle<Label>> handles(labels.begin(), labels.end());
    Run(handles, taskName);
}

void Karaoke::Run(const std::vector<Handle<Label>>& labels, const std::string& taskName) {
    _labels = labels;
    _currentClipId = 1;
    _currentTaskName = taskName;
    _previousWord.clear();
    _previousAudioClipName.clear();
    _currentWord.clear();
    _isRunning = false;
    _currentPhraseId = 0;
    _currentWordIndex = -1;
    _currentPhrase = nullptr;
    if (Source) Source->SetPlaybackTime(0);
    // A wait still pending from an earlier Run would start this one early.
    if (startRoutine != 0) StopRoutine(startRoutine);
    startRoutine = StartRoutine(StartAfterDelay());
}

Routine Karaoke::StartAfterDelay() {
    co_await WaitForSeconds{1.0f};
    _isRunning = true;
    startRoutine = 0;
}

void Karaoke::Stop() {
    _currentPhraseId = 0;
    _currentWordIndex = -1;
    _isRunning = false;
    _currentPhrase = nullptr;
    // Stopping within the first second must not be undone when the wait ends.
    if (startRoutine != 0) StopRoutine(startRoutine);
    startRoutine = 0;
}

const Phrase* Karaoke::GetPhrase() {
    const AudioClip* clip = Source ? Source->Clip().Get() : nullptr;
    const std::string clipName = clip ? clip->Name() : std::string();
    // The first clip after Run is adopted without reading its number: the names now match, the
    // block below is skipped, and _currentClipId is still the 1 that Run set.
    if (_previousAudioClipName.empty()) _previousAudioClipName = clipName;
    if (_previousAudioClipName != clipName) {
        _previousAudioClipName = clipName;
        _currentPhraseId = 0;
        _previousWord.clear();
        // Skips the five letters of "Audio", so "Audio3" leaves "3". The min keeps substr from
        // throwing on a shorter name.
        const std::string_view digits =
            std::string_view(clipName).substr(std::min<std::size_t>(5, clipName.size()));
        int32_t clipId = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), clipId);
        // The whole remainder must be a number. On failure the clip name is already remembered, so
        // Update does not ask again for this clip and highlighting rests until the next one.
        if (error != std::errc() || end != digits.data() + digits.size()) {
            Log::Warning("Karaoke: clip '" + clipName + "' has no phrase number after \"Audio\"");
            return nullptr;
        }
        _currentClipId = clipId;
    }
    // Swaps the clip at the end of the key: with clip 2 playing, "name/Audio1" loses its last six
    // characters and becomes "name/Audio2". This relies on the key ending in a one-digit clip
    // number.
    if (_currentTaskName.size() >= 6) {
        _currentTaskName.resize(_currentTaskName.size() - 6);
        _currentTaskName += std::string(AudioClipPrefix) + std::to_string(_currentClipId);
    }
    const auto found = Phrases().find(_currentTaskName);
    if (found == Phrases().end() || found->second.empty()) return nullptr;
    const std::vector<Phrase>& list = found->second;
    const auto index = static_cast<std::size_t>(std::max(_currentPhraseId, 0));
    // An index past the end gives the last phrase, which is what Update gets while it waits for
    // the next clip with _currentPhraseId held at the count.
    return index < list.size() ? &list[index] : &list.back();
}

int32_t Karaoke::GetWordIndex(float time) const {
    // Written as a negation so that a zero, negative or NaN duration is turned away before the
    // division.
    if (!_currentPhrase || !(_currentPhrase->Duration() > 0)) return -1;
    // Spreads the phrase's characters evenly over its duration. With start 2, duration 4 and 10
    // characters, time 4 gives position 5; against length entries 3 and 10 the first one not below
    // it is the second, so the index is 1.
    const float position = (time - _currentPhrase->StartTime()) / _currentPhrase->Duration() *
                           static_cast<float>(_currentPhrase->TotalCharacters());
    const std::vector<int32_t>& lengths = _currentPhrase->WordsLength();
    for (std::size_t i = 0; i < lengths.size(); ++i)
        if (position <= static_cast<float>(lengths[i])) return static_cast<int32_t>(i);
    return -1;
}

void Karaoke::FillLabel() {
    if (_labels.empty()) return;
    // An empty handle is still dropped from the list, so a vanished label does not hold up those
    // behind it.
    if (Label* label = _labels.front().Get()) label->SetColor(ReadColor);
    _labels.erase(_labels.begin());
}

bool Karaoke::IsPunctuationLabel(std::string_view text) {
    // Text of several characters yields -1, which lies below all the ranges, so a whole word is
    // not taken for punctuation.
    const int32_t code = SingleCodePoint(text);
    for (const Range& range : kPunctuation)
        if (code >= range.first && code <= range.last) return true;
    return false;
}

// --- per-frame step ---

namespace {

// Where word `index` of `phrase` begins, with the phrase's time spread over its words by length.
float WordStart(const Phrase& phrase, int32_t index) {
    if (index <= 0 || phrase.TotalCharacters() <= 0) return phrase.StartTime();
    const auto before = static_cast<float>(phrase.WordsLength()[static_cast<std::size_t>(index - 1)]);
    return phrase.StartTime() + phrase.Duration() * before / static_cast<float>(phrase.TotalCharacters());
}

}  // namespace

void Karaoke::ColourWordsUpTo(int32_t index, float time) {
    if (!_currentPhrase) return;
    const std::vector<std::string>& words = _currentPhrase->Words();
    index = std::min(index, static_cast<int32_t>(words.size()) - 1);
    for (int32_t i = _currentWordIndex + 1; i <= index; ++i) {
        const std::string& word = words[static_cast<std::size_t>(i)];
        if (word == _currentWord) continue;
        _currentWord = word;
        if (!_labels.empty() && _labels.front() && IsPunctuationLabel(_labels.front()->Text())) FillLabel();
        FillLabel();
        // How long after the word began, on the audio clock, it lit: what a listener sees as lag.
        const float began = i == 0 ? _currentPhrase->StartTime() : WordStart(*_currentPhrase, i);
        Log::Info("Karaoke: '" + word + "' of " + _currentTaskName + " lit " +
                  std::to_string(static_cast<int>(std::lround((time - began) * 1000))) +
                  " ms after it began");
    }
    _currentWordIndex = std::max(_currentWordIndex, index);
}

void Karaoke::Update() {
    if (!_isRunning || !Source) return;
    // A clip that ended by itself counts as heard to its end, also when its last words fell between two
    // frames; a clip that was stopped colours nothing more.
    const bool ended = Source->PlayedToEnd();
    if (!Source->IsPlaying() && !ended) return;
    const AudioClip* clip = Source->Clip().Get();
    if (!clip || clip->Name().find(AudioClipPrefix) == std::string::npos) return;
    if (_previousAudioClipName != clip->Name()) {
        _currentPhrase = GetPhrase();
        _currentWordIndex = -1;
    }
    if (!_currentPhrase) return;
    // The highlight follows the audio position, not the frames: every phrase and word the position has
    // passed since the last frame is coloured now.
    const float t = ended ? std::numeric_limits<float>::infinity() : Source->PlaybackTime();
    const float heard = ended ? clip->Length() : t;
    while (t > _currentPhrase->EndTime()) {
        // A phrase without duration has no spoken position, now or afterwards.
        if (_currentPhrase->Duration() > 0) ColourWordsUpTo(std::numeric_limits<int32_t>::max(), heard);
        const auto found = Phrases().find(_currentTaskName);
        const std::size_t count = found == Phrases().end() ? 0 : found->second.size();
        if (static_cast<std::size_t>(_currentPhraseId) < count) ++_currentPhraseId;  // held at the end
        if (static_cast<std::size_t>(_currentPhraseId) == count &&
            clip->Name() == std::string(AudioClipPrefix) + std::to_string(AudioClipsCount)) {
            _isRunning = false;
            while (!_labels.empty()) FillLabel();
            return;
        }
        const Phrase* next = GetPhrase();
        if (next == _currentPhrase) return;  // the clip's last phrase is over: wait for the next clip
        _currentPhrase = next;
        _currentWordIndex = -1;
        if (!_currentPhrase) return;
    }
    if (_currentPhrase->StartTime() <= t) ColourWordsUpTo(GetWordIndex(t), t);
}

}  // namespace ss

#pragma once
// The components that drive the UI kit's gallery pages: each wakes with its page and shows one
// facility at work.

#include <memory>
#include <string>
#include <vector>

#include "animation/Pointer.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class Label;
class MediaPlayerBase;
class Node;
class PointerManipulationReporterBase;
class ProgressBar;
class SettingsHelper;
class Widget;

/// Fills a progress bar one step every `stepSeconds`, then empties it and starts again.
class ProgressDemo : public Component {
    SS_COMPONENT(ProgressDemo)

    Handle<ProgressBar> bar;
    Handle<Label> status;
    float stepSeconds = 1.2f;
    /// The steps filled now (0 .. the bar's ItemsCount).
    int Step() const { return step; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void Show();
    int step = 0;
    float elapsed = 0;
};

/// Adds one control of every kind to a settings helper (added before it on the same node) and shows
/// the last change.
class SettingsDemo : public Component {
    SS_COMPONENT(SettingsDemo)

    Handle<SettingsHelper> helper;
    Handle<Label> status;
    /// The redirect row's page.
    Handle<Node> redirectTarget;

  protected:
    void Awake() override;

  private:
    void Report(const std::string& text);
};

/// A media player over the feedback sounds with buttons to play a line, stop it, mute and clear;
/// lamps light while each sound plays.
class MediaDemo : public Component {
    SS_COMPONENT(MediaDemo)
    MediaDemo();
    ~MediaDemo() override;

    std::vector<std::string> sounds;
    std::vector<Handle<Widget>> lamps;
    Handle<Label> status;

    void PlayLine();
    void StopLine();
    void ToggleMute();
    void ClearPlayer();
    MediaPlayerBase* Player() const { return player.get(); }

  protected:
    void Awake() override;
    void Update() override;

  private:
    std::unique_ptr<MediaPlayerBase> player;
    std::shared_ptr<const std::vector<std::string>> line;
};

/// Draws a marker at every pointer the reporter reports and lists the last report.
class PointerDemo : public Component {
    SS_COMPONENT(PointerDemo)

    Handle<PointerManipulationReporterBase> reporter;
    /// Where the markers go (their positions are local to it).
    Handle<Node> markers;
    Handle<Label> status;
    /// Reports received, the empty ones among them.
    int Reports() const { return reports; }
    int EmptyReports() const { return emptyReports; }

  protected:
    void Start() override;

  private:
    void OnManipulated(PointerManipulationReporterBase& sender, const std::vector<Pointer>& pointers);
    int reports = 0;
    int emptyReports = 0;
};

}  // namespace ss

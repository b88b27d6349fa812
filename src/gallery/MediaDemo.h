#pragma once
// Drives the gallery's media player page.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class Label;
class MediaPlayerBase;
class Widget;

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

}  // namespace ss

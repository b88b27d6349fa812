/*
 * Plays a list of sounds as one line through a media player it owns, and shows on lamps and a
 * status label what that player is doing. Awake creates the player, so until then the button
 * methods do nothing and the reflected fields read 0 or false. Update polls the player instead of
 * listening for changes.
 */
#include "gallery/MediaDemo.h"

#include "gallery/GalleryKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "ui/MediaPlayerBase.h"

namespace ss {

MediaDemo::MediaDemo() = default;

void MediaDemo::RegisterType() {
    Reflection::Register<MediaDemo>("MediaDemo")
        .Field<int>(
            "lines",
            [](const MediaDemo& d) { return d.player ? static_cast<int>(d.player->SoundLines().size()) : 0; },
            nullptr)
        .Field<bool>(
            "muted", [](const MediaDemo& d) { return d.player && d.player->IsMuted(); }, nullptr)
        .Field<int>(
            "sources",
            [](const MediaDemo& d) { return d.player ? static_cast<int>(d.player->NameSoundMap.size()) : 0; },
            nullptr);
}

// Defined here because the header only forward-declares MediaPlayerBase, and unique_ptr needs the
// complete type to delete it.
MediaDemo::~MediaDemo() = default;

void MediaDemo::Awake() {
    player = std::make_unique<MediaPlayerBase>(GetNode(), "Sounds/");
    player->OffsetTime = std::chrono::milliseconds(300);
}

void MediaDemo::PlayLine() {
    // Playing again replaces `line`, so StopLine acts on the line started last.
    if (player) line = player->PlaySoundsLine(sounds);
}

void MediaDemo::StopLine() {
    if (player && line) player->StopSoundsLine(line);
}

void MediaDemo::ToggleMute() {
    if (player) player->IsMuted(!player->IsMuted());
}

void MediaDemo::ClearPlayer() {
    if (player) player->Clear();
}

void MediaDemo::Update() {
    if (!player) return;
    // Sounds and lamps pair up by index; the longer list's extra entries are ignored.
    for (std::size_t i = 0; i < sounds.size() && i < lamps.size(); ++i) {
        // Looks up with find, since operator[] would add an empty source and raise the count shown
        // below.
        auto it = player->NameSoundMap.find(sounds[i]);
        const bool playing = it != player->NameSoundMap.end() && it->second && it->second->IsPlaying() &&
                             it->second->PlaybackTime() > 0;
        if (Widget* lamp = lamps[i].Get())
            lamp->SetColor(playing ? GalleryKit::Green() : Color::Hex(0xC9D1DC));
    }
    GalleryKit::Show(status, std::string(player->IsMuted() ? "Muted" : "Sound on") + ", " +
                                 std::to_string(player->SoundLines().size()) + " line(s) kept, " +
                                 std::to_string(player->NameSoundMap.size()) + " source(s)");
}

}  // namespace ss

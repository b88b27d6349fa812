/*
 * Carries the player's number range to three toggles and back. Show reads the range from
 * PlayerInfo and sets the toggles; Close reads the toggles, writes the range and saves, while
 * CloseWithoutSave skips both. Nothing reaches PlayerInfo while the dialog is open.
 */
#include "game/LevelSettings.h"

#include "game/GameReflection.h"
#include "platform/core/Node.h"
#include "platform/widgets/Toggle.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

// A toggle that is unset or gone counts as off, so Close never picks its range.
bool IsOn(const Handle<Toggle>& toggle) {
    return toggle && toggle->Value();
}

void SetOn(const Handle<Toggle>& toggle, bool on) {
    if (Toggle* t = toggle.Get()) t->Set(on);
}

}  // namespace

LevelSettings::LevelSettings() = default;

void LevelSettings::RegisterType() {
    auto type = Reflection::Register<LevelSettings>("LevelSettings").Base("Dialog");
    game_reflection::ComponentRef(type, "uiToggle10", &LevelSettings::uiToggle10);
    game_reflection::ComponentRef(type, "uiToggle15", &LevelSettings::uiToggle15);
    game_reflection::ComponentRef(type, "uiToggle20", &LevelSettings::uiToggle20);
    type.Method("Show", [](LevelSettings& d) { d.Show(); })
        .Method("Close", [](LevelSettings& d) { d.Close(); })
        .Method("CloseWithoutSave", [](LevelSettings& d) { d.CloseWithoutSave(); });
}

void LevelSettings::Show() {
    GetNode().SetActive(true);
    const PlayerInfo::Ranges range = PlayerInfo::Instance().NumberRange();
    // Switch the others off first, so that a group never passes through having none on.
    const std::pair<const Handle<Toggle>*, PlayerInfo::Ranges> toggles[] = {
        {&uiToggle10, PlayerInfo::Ranges::Ten},
        {&uiToggle15, PlayerInfo::Ranges::Fifteen},
        {&uiToggle20, PlayerInfo::Ranges::Twenty},
    };
    for (const auto& [toggle, own] : toggles)
        if (own != range) SetOn(*toggle, false);
    for (const auto& [toggle, own] : toggles)
        if (own == range) SetOn(*toggle, true);
}

void LevelSettings::Close() {
    PlayerInfo& player = PlayerInfo::Instance();
    // The tests are independent: with no toggle on, the range stays as it was and the player is
    // still saved; with several on, the last one tested wins.
    if (IsOn(uiToggle10)) player.SetNumberRange(PlayerInfo::Ranges::Ten);
    if (IsOn(uiToggle15)) player.SetNumberRange(PlayerInfo::Ranges::Fifteen);
    if (IsOn(uiToggle20)) player.SetNumberRange(PlayerInfo::Ranges::Twenty);
    player.Save();
    Dialog::Close();
}

void LevelSettings::CloseWithoutSave() {
    // Names the base explicitly, because a plain Close() would dispatch to the override above and
    // save.
    Dialog::Close();
}

}  // namespace ss

/*
 * Edits which problem forms are on, working on the toggles and writing the player's records only
 * at the end. Show copies the stored flags into the toggles and attaches the change callback,
 * which keeps one form on while the dialog is open. Close writes the toggles back and saves;
 * CloseWithoutSave leaves the records alone.
 */
#include "game/ChoseProblemTypes.h"

#include <string>

#include "platform/core/Node.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Toggle.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

// One constant serves both the registered method and AddChangeCallback, which takes the callback
// by name, so the two cannot drift apart.
constexpr const char* kChangedCallback = "OnCheckBoxValueChanged";

}  // namespace

ChoseProblemTypes::ChoseProblemTypes() = default;

void ChoseProblemTypes::RegisterType() {
    Reflection::Register<ChoseProblemTypes>("ChoseProblemTypes")
        .Base("Dialog")
        .Field<std::string>(
            "toggles",
            [](const ChoseProblemTypes& d) {
                std::string out = "[";
                // Gives text of the form [name:on,name:off,name:null], where null marks a pair
                // whose toggle is missing.
                for (std::size_t i = 0; i < d.toggles.size(); ++i) {
                    const Toggle* t = d.toggles[i].Value().Get();
                    out += (i ? "," : "") + std::string(ActivityName(d.toggles[i].Key())) + ":" +
                           (t ? (t->Value() ? "on" : "off") : "null");
                }
                return out + "]";
            },
            nullptr)
        .Method("Show", [](ChoseProblemTypes& d) { d.Show(); })
        .Method(kChangedCallback, [](ChoseProblemTypes& d) { d.OnCheckBoxValueChanged(); })
        .Method("Close", [](ChoseProblemTypes& d) { d.Close(); })
        .Method("CloseWithoutSave", [](ChoseProblemTypes& d) { d.CloseWithoutSave(); });
}

Toggle* ChoseProblemTypes::GetToggle(Activities activity) const {
    for (const ActivityTogglePair& pair : toggles)
        if (pair.Key() == activity) return pair.Value().Get();
    return nullptr;
}

void ChoseProblemTypes::Show() {
    GetNode().SetActive(true);
    // A copy: the records are not changed here, but the list must not move under the loop.
    const std::vector<CheckBoxesData> records = PlayerInfo::Instance().CheckBoxData();
    for (const CheckBoxesData& record : records) {
        Toggle* toggle = GetToggle(record.Key());
        // A record for a form without a toggle here is skipped, and Close does not write that
        // form.
        if (!toggle) continue;
        toggle->Set(record.Value());
        toggle->AddChangeCallback(*this, kChangedCallback);
    }
}

void ChoseProblemTypes::OnCheckBoxValueChanged() {
    for (const ActivityTogglePair& pair : toggles)
        if (const Toggle* t = pair.Value().Get(); t && t->Value()) return;
    if (toggles.empty()) return;
    if (Toggle* first = toggles.front().Value().Get()) first->Set(true);
}

void ChoseProblemTypes::Close() {
    PlayerInfo& player = PlayerInfo::Instance();
    for (const ActivityTogglePair& pair : toggles) {
        Toggle* toggle = pair.Value().Get();
        if (!toggle) continue;
        // The order matters: with the callback still attached, switching off the last toggle could
        // turn the first on again, and the value must be stored before it is cleared.
        toggle->RemoveAllChangeCallbacks();
        player.AddCheckBoxData(pair.Key(), toggle->Value());
        toggle->Set(false);
    }
    player.Save();
    Dialog::Close();
}

void ChoseProblemTypes::CloseWithoutSave() {
    Dialog::Close();
}

}  // namespace ss

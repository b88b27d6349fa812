/*
 * Lays out the key sprites from a fixed table, each with a collider and a button component, and
 * then puts the component that gathers them on their common parent. A key's value in the table
 * drives its node name, its sprite and the value its button carries, so the table alone decides
 * what sits where.
 */
#include "game/scene/KeypadBuilder.h"

#include <array>
#include <string>

#include "game/Keyboard.h"
#include "game/KeyboardButton.h"
#include "game/KeyboardInput.h"
#include "game/scene/SceneKit.h"
#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {
namespace {

constexpr std::array<std::array<ButtonKeys, 3>, 4> kRows{{
    {ButtonKeys::Key_7, ButtonKeys::Key_8, ButtonKeys::Key_9},
    {ButtonKeys::Key_4, ButtonKeys::Key_5, ButtonKeys::Key_6},
    {ButtonKeys::Key_1, ButtonKeys::Key_2, ButtonKeys::Key_3},
    {ButtonKeys::Key_Backspace, ButtonKeys::Key_0, ButtonKeys::Key_Enter},
}};

// Digit sprites are named from the enum's numeric value, so renumbering ButtonKeys changes which
// picture is looked up.
std::string SpriteOf(ButtonKeys key) {
    if (key == ButtonKeys::Key_Enter) return "key_enter";
    if (key == ButtonKeys::Key_Backspace) return "key_backspace";
    return "key_" + std::to_string(static_cast<int>(key));
}

void AddKey(Node& keypad, ButtonKeys key, Vec2 at) {
    SpriteWidget& face = SceneKit::Sprite(keypad, std::string(ButtonKeyName(key)), SceneKit::GameAtlas(),
                                          SpriteOf(key), at, 4);
    Node& n = face.GetNode();
    n.AddComponent<BoxCollider>().autoResizeToWidget = true;
    KeyboardButton& button = n.AddComponent<KeyboardButton>();
    button.key = key;
}

}  // namespace

Keyboard& KeypadBuilder::Build(Node& parent, Vec2 at) {
    Node& keypad = SceneKit::Child(parent, "Keypad", at);
    for (std::size_t row = 0; row < kRows.size(); ++row)
        for (std::size_t column = 0; column < kRows[row].size(); ++column) {
            // Centres the grid on the keypad's origin, with row 0 at the top: Key_7 (row 0, column
            // 0) lands at (-124, 186) and Key_Enter (row 3, column 2) at (124, -186).
            const Vec2 offset{(static_cast<float>(column) - 1) * Pitch.x,
                              (1.5f - static_cast<float>(row)) * Pitch.y};
            AddKey(keypad, kRows[row][column], offset);
        }
    // Added after the keys: the keypad collects the buttons below it when it awakes.
    Keyboard& keyboard = keypad.AddComponent<Keyboard>();
    keypad.AddComponent<KeyboardInput>();
    return keyboard;
}

}  // namespace ss

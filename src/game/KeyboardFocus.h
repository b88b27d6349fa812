#pragma once
// Lets the main screen be used from the keyboard. Tab moves a visible focus (a frame around the button)
// from button to button, round and round; Return or Space presses the focused button as a finger would:
// down with the key and up with it, so a button that must be held (the grown-ups' gear) is held for as
// long as the key. While no focus shows, Return and Space press the first button (Play) when a tap could
// reach it. Only buttons a tap at their centre would reach take the focus, so a dialog over them hides it
// and the settings menu's buttons take their turn when it is open. A digit, Backspace or a touch hides
// the focus again, and Return goes back to checking the answer. Put it on the node whose buttons it
// cycles.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace ss {

class KeyboardFocus : public Component {
    SS_COMPONENT(KeyboardFocus)
    KeyboardFocus();
    ~KeyboardFocus() override;

    /// The button Return and Space press while no focus shows, and the first to take the focus.
    Handle<Node> first;

    /// The focused button, or nullptr while no focus shows.
    Node* Focused() const;
    /// Whether any focus shows (the keypad then leaves Return to it).
    static bool Showing();

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    /// The buttons a tap could reach now, `first` first and the rest in the order of the tree.
    std::vector<Node*> Reachable() const;
    void MoveFocus();
    void Show(Node& button);
    void Hide();
    void Press(Node& button);
    void Release();

    Handle<Node> focused;
    Handle<Node> frame;  // the four bars around the focused button; made on first use
    bool pressing = false;
    Vec2 pressedAt;  // screen pixels of the press under way
};

}  // namespace ss

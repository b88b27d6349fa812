/*
 * Moves a frame over the buttons a tap could reach and turns Return and Space into pointer events
 * at the pressed button's centre. Update first drops a focus ended by a touch, a keypad key or a
 * button out of reach, then handles Tab, then starts or ends a press, so a step sees the focus the
 * one before it left. The file-wide `showing` names the instance whose focus counts, while
 * `pressing` and `pressedAt` tie a Release to its Press.
 */
#include "game/KeyboardFocus.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetCamera.h"

namespace ss {
namespace {

// The keyboard's presses are a finger of their own, apart from touches and the automation's taps.
constexpr int kKeyboardPointer = 64;
constexpr float kFrameMargin = 10;    // local units between the button's box and the frame
constexpr float kFrameThickness = 7;  // local units
constexpr int kFrameDepth = 40;       // above any button's picture and caption
const Color kFrameColour{1.0f, 0.55f, 0.0f, 1.0f};

const KeyboardFocus* showing = nullptr;

// A hit on a node below the button counts as the button; another node on top at that point, such
// as a dialog's, blocks it.
bool ReachableByTap(const Node& button) {
    if (!button.ActiveInHierarchy()) return false;
    const Node* hit = WidgetCamera::HitTest(WidgetCamera::ScreenCenterOf(button));
    return hit && (hit == &button || hit->IsChildOf(button));
}

bool AnyKeyOfTheKeypad() {
    for (int digit = 0; digit <= 9; ++digit)
        if (Input::GetKeyDown(DigitKey(digit))) return true;
    return Input::GetKeyDown(Key::Backspace);
}

}  // namespace

KeyboardFocus::KeyboardFocus() = default;

void KeyboardFocus::RegisterType() {
    Reflection::Register<KeyboardFocus>("KeyboardFocus")
        .Field<bool>(
            "showing", [](const KeyboardFocus& k) { return k.Focused() != nullptr; },
            [](KeyboardFocus&, const bool&) {})
        .Field<std::string>(
            "focused",
            [](const KeyboardFocus& k) { return k.Focused() ? k.Focused()->Name() : std::string(); },
            [](KeyboardFocus&, const std::string&) {});
}

KeyboardFocus::~KeyboardFocus() {
    // Showing() dereferences this pointer, so it must not outlive its instance.
    if (showing == this) showing = nullptr;
}

Node* KeyboardFocus::Focused() const {
    return showing == this ? focused.Get() : nullptr;
}

bool KeyboardFocus::Showing() {
    return showing && showing->focused.Get();
}

std::vector<Node*> KeyboardFocus::Reachable() const {
    std::vector<Node*> out;
    if (Node* f = first.Get(); f && ReachableByTap(*f)) out.push_back(f);
    for (BoxCollider* collider : GetNode().GetComponentsInChildren<BoxCollider>()) {
        Node& button = collider->GetNode();
        if (!collider->Enabled() || &button == first.Get() || !ReachableByTap(button)) continue;
        out.push_back(&button);
    }
    return out;
}

void KeyboardFocus::Update() {
    bool touched = false;
    // Events with this component's own pointer id are left out, or its own presses would hide the
    // focus.
    for (const PointerEvent& e : Input::PointerEvents())
        touched = touched || (e.id != kKeyboardPointer && e.phase == PointerPhase::Began);
    if (touched || AnyKeyOfTheKeypad()) Hide();
    if (Node* f = Focused(); f && !ReachableByTap(*f)) Hide();

    if (Input::GetKeyDown(Key::Tab)) MoveFocus();
    // While a press is under way the other key starts no second one, and the release waits until
    // both keys are up.
    if (!pressing && (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space))) {
        if (Node* f = Focused()) {
            Press(*f);
        } else if (Node* play = first.Get(); play && ReachableByTap(*play)) {
            Press(*play);
        }
    } else if (pressing && !Input::GetKey(Key::Return) && !Input::GetKey(Key::Space)) {
        Release();
    }
}

void KeyboardFocus::OnDisable() {
    // Ends a press still held, which otherwise waits for Update to see the keys up.
    if (pressing) Release();
    Hide();
}

void KeyboardFocus::MoveFocus() {
    const std::vector<Node*> buttons = Reachable();
    if (buttons.empty()) {
        Hide();
        return;
    }
    const auto at = std::find(buttons.begin(), buttons.end(), Focused());
    // With buttons A, B and C, no focus or one no longer in the list gives A, A gives B, and C
    // wraps to A.
    Show(at == buttons.end() || at + 1 == buttons.end() ? *buttons.front() : **(at + 1));
}

void KeyboardFocus::Show(Node& button) {
    Node* bars = frame.Get();
    if (!bars) {
        bars = &Engine::Current()->CreateNode("KeyboardFocus");
        for (const char* name : {"Top", "Bottom", "Left", "Right"}) {
            Node& bar = Engine::Current()->CreateNode(name);
            bar.SetParent(bars, false);
            Widget& w = bar.AddComponent<Widget>();
            w.SetDrawSolid(true);
            w.SetColor(kFrameColour);
            w.SetDepth(kFrameDepth);
        }
        frame = Handle<Node>(*bars);
    }
    bars->SetParent(&button, false);
    bars->GetTransform().SetLocalPosition({0, 0, 0});
    Vec2 size{100, 100}, centre{0, 0};
    if (const BoxCollider* box = button.GetComponent<BoxCollider>()) {
        size = {box->size.x, box->size.y};
        centre = {box->center.x, box->center.y};
    }
    // For a 100 by 100 box w and h are 120, so the top bar's centre lies 56.5 above the box's and
    // its outer edge at 60, which is the margin of 10 beyond the box's edge at 50.
    const float w = size.x + 2 * kFrameMargin, h = size.y + 2 * kFrameMargin, t = kFrameThickness;
    const struct {
        Vec2 at, size;
    } places[] = {
        {{centre.x, centre.y + (h - t) / 2}, {w, t}},
        {{centre.x, centre.y - (h - t) / 2}, {w, t}},
        {{centre.x - (w - t) / 2, centre.y}, {t, h}},
        {{centre.x + (w - t) / 2, centre.y}, {t, h}},
    };
    // Bars are matched to places by child index, so the table must keep the creation order Top,
    // Bottom, Left, Right.
    for (std::size_t i = 0; i < bars->ChildCount() && i < 4; ++i) {
        Node& bar = bars->Child(i);
        bar.GetTransform().SetLocalPosition({places[i].at.x, places[i].at.y, 0});
        if (Widget* widget = bar.GetComponent<Widget>()) widget->SetSize(places[i].size);
    }
    bars->SetActive(true);
    focused = Handle<Node>(button);
    showing = this;
}

void KeyboardFocus::Hide() {
    if (Node* bars = frame.Get()) {
        bars->SetActive(false);
        // Back under this node, the frame no longer depends on the button it surrounded.
        bars->SetParent(&GetNode(), false);
    }
    focused = Handle<Node>();
    if (showing == this) showing = nullptr;
}

void KeyboardFocus::Press(Node& button) {
    // Kept so that Release lifts the finger where it went down, even if the focus or the button
    // has moved meanwhile.
    pressedAt = WidgetCamera::ScreenCenterOf(button);
    Input::QueuePointer({kKeyboardPointer, PointerPhase::Began, pressedAt});
    pressing = true;
}

void KeyboardFocus::Release() {
    Input::QueuePointer({kKeyboardPointer, PointerPhase::Ended, pressedAt});
    pressing = false;
}

}  // namespace ss

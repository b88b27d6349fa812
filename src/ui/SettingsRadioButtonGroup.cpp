/*
 * Start turns the enumeration member held as the value into a column of radio rows. It checks the
 * value and the list, sets the title, takes a group number, lets MakeRows build the rows and then
 * has Resize measure them, so Resize has to come last. A row that is switched on writes its member
 * back through SetValue, and the map filled on the way lets ToggleOf find the row of a member.
 */
#include "ui/SettingsRadioButtonGroup.h"

#include <algorithm>
#include <string>

#include "effects/NodeExtendetMethods.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Toggle.h"
#include "ui/Captions.h"
#include "ui/UIList.h"

namespace ss {
namespace {

/// The first sprite named "Background" at or below `node` (depth first, the node itself first).
SpriteWidget* BackgroundOf(Node& node) {
    // A node with the right name but no sprite does not end the search; its children are still
    // tried.
    if (node.Name() == "Background")
        if (auto* s = node.GetComponent<SpriteWidget>()) return s;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (SpriteWidget* s = BackgroundOf(node.Child(i))) return s;
    return nullptr;
}

}  // namespace

// Gives an empty handle for a value without a row, which is also the answer for every value before
// Start has run.
Handle<Toggle> SettingsRadioButtonGroup::ToggleOf(std::int64_t member) const {
    auto it = _valueCheckboxesMap.find(member);
    return it == _valueCheckboxesMap.end() ? Handle<Toggle>() : it->second;
}

void SettingsRadioButtonGroup::Start() {
    if (Value().Empty()) {
        Log::Error("Value of SettingsRadioButtonGroup can not be null.");
        return;
    }
    // A value outside the table would match no row, and MakeRows would then switch them all off,
    // so the group stops here.
    const std::vector<EnumMember>* members = EnumTable::Members(Value().Type());
    if (!members || !Value().IsMember()) {
        Log::Error("SettingsRadioButtonGroup '" + GetNode().Name() +
                   "': its value must be a member of an enumeration with a members table");
        return;
    }
    // This runs before MakeRows because the rows bring labels of their own; at this point the
    // first label under the list is the title's.
    ss::Label* title = Label.Get();
    if (!title && ContentList) title = ContentList->GetNode().GetComponentInChildren<ss::Label>(true);
    if (title) {
        title->SetText(Title);
        Captions::Localize(*title, Title);
    }
    if (!ContentList) {
        Log::Error("SettingsRadioButtonGroup '" + GetNode().Name() + "': has no ContentList");
        return;
    }
    // Taken only after the checks above, so a group that fails them uses up no number. Group 1
    // gives its toggles the number 1048576 + 1 = 1048577.
    groupIndex = _lastGroupIndex++;
    MakeRows(*members);
    Resize();
}

void SettingsRadioButtonGroup::MakeRows(const std::vector<EnumMember>& members) {
    Node& list = ContentList->GetNode();
    const EnumValue current = Value();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const EnumMember& member = members[i];
        Node* row = NodeExtendetMethods::AddChild(&list, RadioButtonTemplate, true);
        // Resize still runs after the return below, so a group without a row template shrinks to
        // its title.
        if (!row) {
            Log::Error("SettingsRadioButtonGroup '" + GetNode().Name() + "': has no RadioButtonTemplate");
            return;
        }
        const EnumValue value(current.Type(), member.value);
        if (Toggle* toggle = row->GetComponentInChildren<Toggle>(true)) {
            toggle->group = ToggleGroupBase + groupIndex;
            _valueCheckboxesMap[member.value] = Handle<Toggle>(*toggle);
            const Handle<SettingsRadioButtonGroup> self(*this);
            // The handler holds a handle and tests it, so it does nothing once the group is gone.
            // It ignores the row being switched off; a new choice reaches SetValue from the row
            // that comes on.
            toggle->onChange.Add([self, value](bool on) {
                if (on && self) self->SetValue(value);
            });
            // Rows come from the template switched on. With three members and the second one
            // current, rows 1 and 3 are switched off here.
            if (!(value == current)) toggle->Set(false, false);
        } else {
            Log::Error("SettingsRadioButtonGroup '" + GetNode().Name() + "': its radio row has no Toggle");
        }
        auto caption = RadiobuttonsLabels.find(member.value);
        const std::string text = caption != RadiobuttonsLabels.end() ? caption->second : member.name;
        if (ss::Label* label = row->GetComponentInChildren<ss::Label>(true)) {
            label->SetText(text);
            Captions::Localize(*label, text);
        }
        row->SetName(std::to_string(i + 1) + ". " + text);
        // Middle rows keep the template's sprite. With a single member both this test and the next
        // hold, and the bottom sprite, set last, stays.
        if (i == 0)
            if (SpriteWidget* background = BackgroundOf(*row))
                background->SetSpriteName("RadiobuttonTopBackground");
        if (i + 1 == members.size())
            if (SpriteWidget* background = BackgroundOf(*row))
                background->SetSpriteName("RadiobuttonBotomBackground");
    }
}

// Makes the group as wide as its widest child and as tall as all of them plus 20. A 70 high title
// and three rows of 80 give 20 + 70 + 240 = 330, and the list moves to y = 330 / 2 - 30 = 135.
// Each call puts another index in front of the child names, so a second call would change them
// again.
void SettingsRadioButtonGroup::Resize() {
    Node& list = ContentList->GetNode();
    float h = 20, w = 0;
    for (std::size_t j = 0; j < list.ChildCount(); ++j) {
        Node& child = list.Child(j);
        child.SetName(std::to_string(j) + ". " + child.Name());
        // A child without a box adds nothing to the size, though it still uses up an index in the
        // names.
        if (const BoxCollider* box = child.GetComponent<BoxCollider>()) {
            h += box->size.y;
            w = std::max(w, box->size.x);
        }
    }
    if (auto* sprite = GetNode().GetComponent<SpriteWidget>()) {
        sprite->SetWidth(static_cast<float>(static_cast<int>(w)));
        sprite->SetHeight(static_cast<float>(static_cast<int>(h)));
    }
    list.GetTransform().SetLocalPosition({-w / 2, h / 2 - 30, -0.5f});
    ContentList->OnReposition();
    // The group's own box follows its new size, and the list holding the group makes room for it.
    if (auto* box = GetNode().GetComponent<BoxCollider>()) box->ResizeToWidget();
    if (Node* parent = GetNode().Parent())
        if (auto* outer = parent->GetComponent<UIList>()) outer->OnReposition();
}

}  // namespace ss

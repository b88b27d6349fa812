#pragma once
// The parents' page of the children (behind the parents' gate, opened from the parents' page): one row
// per child with their picture (a tap gives the next free animal), their name, Rename and Remove; a name
// field with "Add a child" under them; "Who is playing?" to hand the device to another child; Back.
// Removing asks first and says what goes. The child who plays now is shown in green.
//
// Sections: showing; changing the list; handing over; scene references.

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "tasks/ChildProfiles.h"

namespace ss {

class Label;
class Node;
class SpriteWidget;
class TextInput;

class ChildrenPage : public Component {
    SS_COMPONENT(ChildrenPage)

    // --- showing ---

    /// Fills the rows from the stored list now.
    void Refresh();
    /// Bound (Back): returns to the page before.
    void Close();

    // --- changing the list (row i is the i-th child of the list) ---

    /// Bound ("Add a child"): a child named as the field says, with the first free picture.
    void AddChild();
    void NextPicture(int row);
    /// The name field's text becomes the row's child's name.
    void Rename(int row);
    /// Asks whether to remove the row's child, saying what goes.
    void AskRemove(int row);
    /// Bound (the question's Yes and No).
    void ConfirmRemove();
    void CancelRemove();

    // --- handing over ---

    /// Bound ("Who is playing?"): the picker opens (or, with one child, that child's game starts again).
    void ChooseChild();

    // --- scene references (set when the scene is built) ---

    struct Row {
        Handle<Node> node;
        Handle<SpriteWidget> picture;
        Handle<Label> name;
    };
    std::array<Row, ChildProfiles::MaxChildren> rows;
    Handle<TextInput> nameField;
    Handle<Label> message;
    Handle<Node> addButton;
    Handle<Node> chooseButton;
    Handle<Node> question;
    Handle<Label> questionText;

  protected:
    /// Each showing: the list as stored, the field empty, the question closed.
    void OnEnable() override;

  private:
    /// The child of row `row`, if the row shows one.
    std::optional<ChildProfile> ChildOf(int row) const;
    void Say(ChildProfiles::Refusal why);
    /// When the child who plays was removed, the game starts again for the next one.
    void RestartGame();

    int32_t removing = 0;
};

/// One row's buttons: each calls the page with the row's index.
class ChildRow : public Component {
    SS_COMPONENT(ChildRow)

    int index = 0;
    Handle<ChildrenPage> page;
};

}  // namespace ss

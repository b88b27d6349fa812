/*
 * Shows the stored children in a fixed set of rows and carries out the row and page buttons. A
 * ChildRow passes its index to the page, which finds the child through ChildOf, asks ChildProfiles
 * for the change, shows or clears the refusal through Say and refills the rows with Refresh.
 * Removal takes two steps joined by the removing field: AskRemove stores the id and ConfirmRemove
 * uses it. Handing over, or removing the child who plays, reloads the game scene.
 */
#include "game/ChildrenPage.h"

// Index: registration; showing; changing the list; handing over.

#include <algorithm>

#include "game/Localized.h"
#include "game/scene/PickerSceneBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TextInput.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControllerBase.h"
#include "tasks/LevelChanger.h"

namespace ss {
namespace {

/// The first picture no other child has (the next one after `after` in the list when given), else the
/// next one.
std::string FreePicture(const std::vector<ChildProfile>& children, int32_t except, const std::string& after) {
    const std::vector<std::string>& all = ChildProfiles::Pictures();
    const auto start = std::find(all.begin(), all.end(), after);
    // Starting point of a circular search. With five pictures and `after` at index 2, first is 3
    // and the loop tries 3, 4, 0, 1, 2; a name that is not in the list starts at 0.
    const std::size_t first = start == all.end() ? 0 : static_cast<std::size_t>(start - all.begin()) + 1;
    for (std::size_t k = 0; k < all.size(); ++k) {
        const std::string& picture = all[(first + k) % all.size()];
        // The child with id `except` does not count as a holder, so in that example the child's
        // own picture at 2 comes last and is kept when the other four are taken.
        const bool taken = std::any_of(children.begin(), children.end(), [&](const ChildProfile& c) {
            return c.id != except && c.picture == picture;
        });
        if (!taken) return picture;
    }
    // Reached only when other children hold every picture, so two children then share one.
    return all[first % all.size()];
}

/// The caption of a refusal, in the current language.
std::string RefusalText(ChildProfiles::Refusal why) {
    using R = ChildProfiles::Refusal;
    switch (why) {
        case R::None:
            return "";
        case R::Full:
            return Localized::Text(Tr("Eight children is the most."));
        case R::EmptyName:
            return Localized::Text(Tr("Type a name first."));
        case R::NameTooLong:
            return Localized::Text(Tr("That name is too long."));
        case R::NameTaken:
            return Localized::Text(Tr("Another child has that name."));
        case R::OnlyChild:
            return Localized::Text(Tr("The only child stays."));
        // These two use the description from ChildProfiles and do not pass through Localized here.
        case R::UnknownPicture:
        case R::NoSuchChild:
            return ChildProfiles::Describe(why);
    }
    return "";
}

}  // namespace

// --- registration ---

void ChildrenPage::RegisterType() {
    Reflection::Register<ChildrenPage>("ChildrenPage")
        .Method("Refresh", [](ChildrenPage& p) { p.Refresh(); })
        .Method("Close", [](ChildrenPage& p) { p.Close(); })
        .Method("AddChild", [](ChildrenPage& p) { p.AddChild(); })
        .Method("ConfirmRemove", [](ChildrenPage& p) { p.ConfirmRemove(); })
        .Method("CancelRemove", [](ChildrenPage& p) { p.CancelRemove(); })
        .Method("ChooseChild", [](ChildrenPage& p) { p.ChooseChild(); });
}

void ChildRow::RegisterType() {
    Reflection::Register<ChildRow>("ChildRow")
        .Method("NextPicture",
                [](ChildRow& r) {
                    if (auto* p = r.page.Get()) p->NextPicture(r.index);
                })
        .Method("Rename",
                [](ChildRow& r) {
                    if (auto* p = r.page.Get()) p->Rename(r.index);
                })
        .Method("AskRemove", [](ChildRow& r) {
            if (auto* p = r.page.Get()) p->AskRemove(r.index);
        });
}

// --- showing ---

void ChildrenPage::OnEnable() {
    if (Node* q = question.Get()) q->SetActive(false);
    if (TextInput* field = nameField.Get()) field->SetValue("");
    // None gives an empty text, which clears a refusal left from the last showing.
    Say(ChildProfiles::Refusal::None);
    Refresh();
}

void ChildrenPage::Refresh() {
    const std::vector<ChildProfile> children = ChildProfiles::Instance().List();
    const int32_t playing = ChildProfiles::Instance().Current();
    // The number of rows is fixed, so each is switched on or off by the list's length: with three
    // children, rows 0 to 2 show and the rest hide.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Node* node = rows[i].node.Get();
        if (!node) continue;
        node->SetActive(i < children.size());
        if (i >= children.size()) continue;
        const ChildProfile& child = children[i];
        if (SpriteWidget* picture = rows[i].picture.Get()) picture->SetSpriteName(child.picture);
        if (Label* name = rows[i].name.Get()) {
            name->SetText(PickerSceneBuilder::NameOf(child));
            name->SetColor(child.id == playing ? Color::Hex(0x2E9E4F) : Color::Hex(0x34344A));
        }
    }
    if (Node* add = addButton.Get()) add->SetActive(children.size() < ChildProfiles::MaxChildren);
    if (Node* choose = chooseButton.Get()) choose->SetActive(children.size() > 1);
}

void ChildrenPage::Close() {
    if (Node* q = question.Get()) q->SetActive(false);
    if (const auto& controller = EntryPointBase::NavigationController) controller->GoBack();
}

// --- changing the list ---

std::optional<ChildProfile> ChildrenPage::ChildOf(int row) const {
    // Reads the list anew on each call and returns a copy, so the result stays valid when the
    // caller then changes the list; a row past the end gives nullopt.
    const std::vector<ChildProfile> children = ChildProfiles::Instance().List();
    if (row < 0 || row >= static_cast<int>(children.size())) return std::nullopt;
    return children[static_cast<std::size_t>(row)];
}

void ChildrenPage::Say(ChildProfiles::Refusal why) {
    if (Label* m = message.Get()) m->SetText(RefusalText(why));
}

void ChildrenPage::AddChild() {
    const TextInput* field = nameField.Get();
    ChildProfiles& profiles = ChildProfiles::Instance();
    ChildProfiles::Refusal why = ChildProfiles::Refusal::None;
    // A missing field passes an empty name. Add reports through `why`, which decides below whether
    // the field is cleared.
    profiles.Add(field ? field->Value() : "", FreePicture(profiles.List(), 0, ""), why);
    Say(why);
    // After a refusal the text stays in the field, so it can be corrected and sent again.
    if (why == ChildProfiles::Refusal::None && nameField) nameField->SetValue("");
    Refresh();
}

void ChildrenPage::NextPicture(int row) {
    const auto child = ChildOf(row);
    if (!child) return;
    ChildProfiles& profiles = ChildProfiles::Instance();
    // Passing the child's own id and picture starts the search just after the current picture, so
    // repeated taps walk through the free ones.
    Say(profiles.SetPicture(child->id, FreePicture(profiles.List(), child->id, child->picture)));
    Refresh();
}

void ChildrenPage::Rename(int row) {
    const auto child = ChildOf(row);
    if (!child) return;
    const ChildProfiles::Refusal why =
        ChildProfiles::Instance().Rename(child->id, nameField ? nameField->Value() : "");
    Say(why);
    if (why == ChildProfiles::Refusal::None && nameField) nameField->SetValue("");
    Refresh();
}

void ChildrenPage::AskRemove(int row) {
    const auto child = ChildOf(row);
    if (!child) return;
    // The only child is refused before the question opens, and removing is left as it was.
    if (ChildProfiles::Instance().List().size() == 1) {
        Say(ChildProfiles::Refusal::OnlyChild);
        return;
    }
    // Keeps the id and not the row, so Yes still means the same child if the list has changed
    // since.
    removing = child->id;
    std::string text = Localized::Text(Tr("Remove {0}?\nTheir stars, choices and answers\nare deleted."));
    // The name goes where the translation puts {0}; the 3 is the marker's length, and a text
    // without the marker is shown as it is.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, PickerSceneBuilder::NameOf(*child));
    if (Label* t = questionText.Get()) t->SetText(text);
    if (Node* q = question.Get()) q->SetActive(true);
}

void ChildrenPage::ConfirmRemove() {
    if (Node* q = question.Get()) q->SetActive(false);
    // Compared before Remove, while the child to be removed can still be the current one.
    const bool playing = removing == ChildProfiles::Instance().Current();
    Say(ChildProfiles::Instance().Remove(removing));
    removing = 0;
    if (playing) {
        ChildProfiles::Instance().ForgetChoice();  // the picker, when several are left
        RestartGame();
        return;
    }
    Refresh();
}

void ChildrenPage::CancelRemove() {
    removing = 0;
    if (Node* q = question.Get()) q->SetActive(false);
}

// --- handing over ---

void ChildrenPage::ChooseChild() {
    // The choice must be dropped before the scene loads, or the new scene would still find a child
    // chosen.
    ChildProfiles::Instance().ForgetChoice();
    RestartGame();
}

void ChildrenPage::RestartGame() {
    if (Engine* engine = Engine::Current()) engine->LoadScene(LevelChanger::GameSceneIndex);
}

}  // namespace ss

/*
 * Asks a multiplication question in words and calls the native plugin to show the app's page when
 * the typed product is right. Show draws two numbers, writes the question and stores the product
 * in answer; PressDigit and DeleteLast edit the input field one character at a time. CheckAnswer,
 * which Update calls on Return and reflection also offers, compares the field with answer and
 * closes the dialog whatever the result.
 */
#include "game/ChildLock.h"

#include <array>
#include <string>

#include "game/GameNotification.h"
#include "game/GameReflection.h"
#include "game/Localized.h"
#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextInput.h"
#include "promotion/AppData.h"
#include "promotion/PromotionContext.h"
#include "ui/Captions.h"

namespace ss {
namespace {

constexpr std::array<ChildLock::Numbers, 8> kNumbers = {
    ChildLock::Numbers::two, ChildLock::Numbers::three, ChildLock::Numbers::four,  ChildLock::Numbers::five,
    ChildLock::Numbers::six, ChildLock::Numbers::seven, ChildLock::Numbers::eight, ChildLock::Numbers::nine,
};
// Runs parallel to kNumbers: NumberName finds a number's place there and takes the name at the
// same index, so both tables must change together.
constexpr std::array<std::string_view, 8> kNames = {Tr("two"), Tr("three"), Tr("four"),  Tr("five"),
                                                    Tr("six"), Tr("seven"), Tr("eight"), Tr("nine")};

// The store is named generically: on the desktop the right answer opens the app's page in whichever
// store serves this build.
std::string Question(std::string_view a, std::string_view b) {
    // The number words are translated on their own and then fill {0} and {1}, so the sentence is
    // looked up with its placeholders still in it.
    return Captions::Format(
        Localized::Text(
            Tr("To rate the app on its store page,\nanswer this question:\nWhat is {0} times {1}?")),
        {Localized::Text(a), Localized::Text(b)});
}

}  // namespace

ChildLock::ChildLock() = default;

void ChildLock::RegisterType() {
    auto type = Reflection::Register<ChildLock>("ChildLock").Base("Dialog");
    game_reflection::ComponentRef(type, "label", &ChildLock::label);
    game_reflection::ComponentRef(type, "input", &ChildLock::input);
    type.Field<int>(
            "answer", [](const ChildLock& c) { return static_cast<int>(c.answer); }, nullptr)
        .Method("Show", [](ChildLock& c) { c.Show(); })
        .Method("CheckAnswer", [](ChildLock& c) { c.CheckAnswer(); })
        .Method("CLose", [](ChildLock& c) { c.CLose(); })
        .Method("DeleteLast", [](ChildLock& c) { c.DeleteLast(); });
    // Registers Digit0 to Digit9. Each callback copies its digit, because the loop variable is
    // gone by the time it runs.
    for (int digit = 0; digit <= 9; ++digit)
        type.Method("Digit" + std::to_string(digit), [digit](ChildLock& c) { c.PressDigit(digit); });
}

ChildLock::Numbers ChildLock::GetRandomEnum() {
    // Relies on Range leaving out its upper bound: the index must stay within 0 to 7, as
    // operator[] does not check it.
    const int index = Random::Range(0, static_cast<int>(kNumbers.size()));
    return kNumbers[static_cast<std::size_t>(index)];
}

std::string_view ChildLock::NumberName(Numbers n) {
    for (std::size_t i = 0; i < kNumbers.size(); ++i)
        if (kNumbers[i] == n) return kNames[i];
    return {};
}

void ChildLock::Show() {
    // The two draws are independent, so both factors can be the same number.
    const Numbers a = GetRandomEnum();
    const Numbers b = GetRandomEnum();
    Show(a, b);
}

void ChildLock::Show(Numbers a, Numbers b) {
    GetNode().SetActive(true);
    if (TextInput* field = input.Get()) {
        field->SetValue("");
        field->SetSelected(true);
    }
    if (Label* l = label.Get()) l->SetText(Question(NumberName(a), NumberName(b)));
    answer = static_cast<int32_t>(a) * static_cast<int32_t>(b);
    // Up like any game window: the back key closes it instead of leaving the application.
    GameNotification::Instance().someWindowOpen = true;
}

void ChildLock::CheckAnswer() {
    const TextInput* field = input.Get();
    // The comparison is by text, so for a product of 56 the entry "056" is wrong. A missing field
    // counts as a wrong answer.
    if (field && field->Value() == std::to_string(answer))
        plugins.GetNativePlugin().ShowOtherApp(AppData::GetFullVersionId(PromotionContext::ShortName()));
    GameNotification::Instance().CloseAllWindows();
    // The question itself is not one of the registered windows: close it too, answered either way.
    Dialog::Close();
}

void ChildLock::Update() {
    TextInput* field = input.Get();
    if (!field) return;
    // A tap elsewhere in the dialog must not take the keyboard away from the answer.
    if (!field->IsSelected()) field->SetSelected(true);
    if (Input::GetKeyDown(Key::Return)) CheckAnswer();
}

void ChildLock::CLose() {
    Dialog::Close();
}

void ChildLock::PressDigit(int digit) {
    TextInput* field = input.Get();
    if (!field || digit < 0 || digit > 9) return;
    std::string value = field->Value();
    // The limit is checked before the text is put together: with a limit of 2, a digit pressed
    // after "56" is dropped. A limit of 0 or less lets any length through.
    if (field->characterLimit > 0 && static_cast<int>(value.size()) >= field->characterLimit) return;
    value += static_cast<char>('0' + digit);
    field->SetValue(value);
}

void ChildLock::DeleteLast() {
    TextInput* field = input.Get();
    // Calling pop_back on an empty string is undefined behaviour, so an empty field returns early.
    if (!field || field->Value().empty()) return;
    std::string value = field->Value();
    value.pop_back();
    field->SetValue(value);
}

}  // namespace ss

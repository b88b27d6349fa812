#include "game/OutputController.h"

#include <algorithm>
#include <cfloat>

#include "effects/ComponentExtensions.h"
#include "effects/NodeExtendetMethods.h"
#include "game/AnswerField.h"
#include "game/GameReflection.h"
#include "game/Number.h"
#include "game/NumberLabel.h"
#include "game/OutputLine.h"
#include "game/SoundController.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "tasks/Task.h"
#include "tasks/TaskText.h"

namespace ss {

OutputController::OutputController() {
    static const bool registered = [] {
        auto type = Reflection::Register<OutputController>("OutputController");
        type.Field<std::string>(
            "lineTemplate",
            [](const OutputController& c) { return c.lineTemplate ? c.lineTemplate->Name() : ""; }, nullptr);
        game_reflection::NodeRef(type, "textWrapper", &OutputController::textWrapper);
        game_reflection::ComponentRef(type, "soundController", &OutputController::soundController);
        game_reflection::ComponentRef(type, "answerLabel", &OutputController::answerLabel);
        type.Member<int>("step_Y", &OutputController::step_Y);
        type.Member<bool>("centreRows", &OutputController::centreRows);
        game_reflection::ComponentList(type, "lines", &OutputController::lines);
        game_reflection::ComponentList(type, "labels", &OutputController::labels);
        type.Field<int>(
                "firstNumberIndex", [](const OutputController& c) { return c.firstNumberIndex; }, nullptr)
            .Field<int>(
                "secondNumberIndex", [](const OutputController& c) { return c.secondNumberIndex; }, nullptr)
            .Method("Clear", [](OutputController& c) { c.Clear(); })
            .Method("AddAnswerLabel", [](OutputController& c) { c.AddAnswerLabel(); })
            .Method("HideAnswerLabel", [](OutputController& c) { c.HideAnswerLabel(); });
        return true;
    }();
    (void)registered;
}

void OutputController::Awake() {
    ComponentExtensions::Check(*this, "lineTemplate", lineTemplate != nullptr, LogLevel::Error);
    ComponentExtensions::Check(*this, "textWrapper", static_cast<bool>(textWrapper), LogLevel::Error);
    if (ComponentExtensions::Check(*this, "soundController", static_cast<bool>(soundController),
                                   LogLevel::Error))
        soundController->ClipStartPlaying.Add(this, &OutputController::OnClipStartPlay);
}

void OutputController::OnDestroy() {
    if (SoundController* sound = soundController.Get())
        sound->ClipStartPlaying.Remove(this, &OutputController::OnClipStartPlay);
}

Node& OutputController::Wrapper() {
    Node* wrapper = textWrapper.Get();
    return wrapper ? *wrapper : GetNode();
}

void OutputController::Print(const Task& task) {
    Clear();
    firstIconName = task.FirstIconName();
    secondIconName = task.SecondIconName();
    firstNumberIndex = task.FirstNumberIndex();
    secondNumberIndex = task.SecondNumberIndex();

    const std::vector<std::string> words = TaskText::SplitWords(task.Text());
    for (std::size_t w = 0; w < words.size(); ++w) {
        const std::string& word = words[w];
        const auto i = static_cast<int32_t>(w);
        const bool icon1 = word.find(TaskText::ICON_1_CODE) != std::string::npos;
        if (icon1 || word.find(TaskText::ICON_2_CODE) != std::string::npos) {
            OutputLine* line = CurrentLine();
            if (line && !line->CanPictureInsert() && line->countInLine > 0) line = NewCurrentLine();
            if (line) line->AddPicture(icon1 ? firstIconName : secondIconName);
            continue;
        }
        OutputLine* line = CurrentLine();
        // A word longer than a whole row goes alone into a row; an empty row is never left behind.
        if (line && !line->CanSymbolInsert(word) && line->countInLine > 0) line = NewCurrentLine();
        if (!line) continue;
        if (i == firstNumberIndex) {
            firstNumber = Handle<NumberLabel>(line->AddNumberLabel(word));
        } else if (i == secondNumberIndex) {
            secondNumber = Handle<NumberLabel>(line->AddNumberLabel(word));
        } else if (Label* label = line->AddSymbol(word)) {
            labels.emplace_back(*label);
        }
    }
    AddAnswerLabel();
    StartRoutine(Reposition());
}

void OutputController::Clear() {
    currentLine.Reset();
    for (const Handle<OutputLine>& line : lines)
        if (OutputLine* l = line.Get()) NodeExtendetMethods::Destroy(&l->GetNode());
    labels.clear();
    lines.clear();
    firstNumber.Reset();
    secondNumber.Reset();
    HideAnswerLabel();
}

void OutputController::PrintAnswer(const Number& number) {
    AnswerField* field = answerLabel.Get();
    if (!field) return;
    const int32_t value = number.NaturalValue();
    field->SetAnswer(value == 0 ? std::string() : std::to_string(value));
}

void OutputController::AddAnswerLabel() {
    if (AnswerField* field = answerLabel.Get()) field->Enabled(true);
}

void OutputController::HideAnswerLabel() {
    if (AnswerField* field = answerLabel.Get()) field->Enabled(false);
}

OutputLine* OutputController::CurrentLine() {
    OutputLine* line = currentLine.Get();
    if (line && !line->IsFull()) return line;
    return NewCurrentLine();
}

OutputLine* OutputController::NewCurrentLine() {
    OutputLine* line = AddLine();
    currentLine = Handle<OutputLine>(line);
    return line;
}

OutputLine* OutputController::AddLine() {
    if (!lineTemplate) return nullptr;
    Node& node = lineTemplate->Instantiate(&Wrapper(), false);
    auto* line = node.GetComponent<OutputLine>();
    if (!line) {
        Log::Error("OutputController: the line template has no OutputLine");
        NodeExtendetMethods::Destroy(&node);
        return nullptr;
    }
    const auto index = static_cast<float>(lines.size());
    node.GetTransform().SetLocal({0, -static_cast<float>(step_Y) * index, 0}, Quat::Identity(), Vec3::One());
    node.SetName(node.Name() + "_" + std::to_string(lines.size()));
    line->MakeInvisible();
    lines.emplace_back(*line);
    return line;
}

Routine OutputController::Reposition() {
    co_await EndOfFrame{};
    Node& wrapper = Wrapper();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        OutputLine* line = lines[i].Get();
        if (!line) continue;
        Node& node = line->GetNode();
        line->Reposition();
        if (node.Parent() != &wrapper) node.SetParent(&wrapper, false);
        node.GetTransform().SetLocal({0, -static_cast<float>(step_Y) * static_cast<float>(i), 0},
                                     Quat::Identity(), Vec3::One());
        if (centreRows) {
            // The row's horizontal extent in its own units, then the row moved so that it is centred on
            // the wrapper's origin.
            float x0 = FLT_MAX, x1 = -FLT_MAX;
            const Transform& t = node.GetTransform();
            for (const Widget* w : node.GetComponentsInChildren<Widget>(true))
                for (const Vec3& corner : w->WorldCorners()) {
                    const float x = t.InverseTransformPoint(corner).x;
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                }
            if (x0 <= x1)
                node.GetTransform().SetLocalPosition(
                    {-(x0 + x1) / 2, -static_cast<float>(step_Y) * static_cast<float>(i), 0});
        }
        line->MakeVisible();
    }
}

void OutputController::OnClipStartPlay(int num) {
    switch (num) {
        case -1:
            if (NumberLabel* n = firstNumber.Get()) n->StopTween();
            if (NumberLabel* n = secondNumber.Get()) n->StopTween();
            break;
        case 1:
            if (NumberLabel* n = firstNumber.Get()) n->StartTween();
            break;
        case 3:
            if (NumberLabel* n = secondNumber.Get()) n->StartTween();
            break;
        default:
            break;
    }
}

}  // namespace ss

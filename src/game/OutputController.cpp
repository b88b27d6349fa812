/*
 * Lays a task's text out in rows of words, pictures and number labels, and shows the typed answer
 * beside it. Print runs LayOut, repeating it at smaller sizes while the block is too tall, and
 * then starts Reposition, which places the rows at the end of the frame and only then makes them
 * visible. The rows in lines and the size in printedScale are shared by all these steps and must
 * agree. Sound events make the two number labels pulse.
 */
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
#include "platform/core/Utf8.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "tasks/Task.h"
#include "tasks/TaskText.h"

namespace ss {

OutputController::OutputController() = default;

void OutputController::RegisterType() {
    auto type = Reflection::Register<OutputController>("OutputController");
    type.Field<std::string>(
        "lineTemplate",
        [](const OutputController& c) { return c.lineTemplate ? c.lineTemplate->Name() : ""; }, nullptr);
    game_reflection::NodeRef(type, "textWrapper", &OutputController::textWrapper);
    game_reflection::ComponentRef(type, "soundController", &OutputController::soundController);
    game_reflection::ComponentRef(type, "answerLabel", &OutputController::answerLabel);
    type.Member<int>("step_Y", &OutputController::step_Y);
    type.Member<bool>("centreRows", &OutputController::centreRows);
    type.Member<Vec2>("areaSize", &OutputController::areaSize);
    game_reflection::ComponentList(type, "lines", &OutputController::lines);
    game_reflection::ComponentList(type, "labels", &OutputController::labels);
    type.Field<int>(
            "firstNumberIndex", [](const OutputController& c) { return c.firstNumberIndex; }, nullptr)
        .Field<int>(
            "secondNumberIndex", [](const OutputController& c) { return c.secondNumberIndex; }, nullptr)
        .Method("Clear", [](OutputController& c) { c.Clear(); })
        .Method("AddAnswerLabel", [](OutputController& c) { c.AddAnswerLabel(); })
        .Method("HideAnswerLabel", [](OutputController& c) { c.HideAnswerLabel(); });
}

void OutputController::Awake() {
    ComponentExtensions::Check(*this, "lineTemplate", lineTemplate != nullptr, LogLevel::Error);
    ComponentExtensions::Check(*this, "textWrapper", static_cast<bool>(textWrapper), LogLevel::Error);
    // Subscribes only when there is a sound controller; without one the text still prints but the
    // numbers do not pulse.
    if (ComponentExtensions::Check(*this, "soundController", static_cast<bool>(soundController),
                                   LogLevel::Error))
        soundController->ClipStartPlaying.Add(this, &OutputController::OnClipStartPlay);
}

void OutputController::OnDestroy() {
    // The controller may already be gone when the scene is torn down, so it is reached through its
    // handle before unsubscribing.
    if (SoundController* sound = soundController.Get())
        sound->ClipStartPlaying.Remove(this, &OutputController::OnClipStartPlay);
}

// Without a wrapper the rows hang on this component's own node, so callers need no null test.
Node& OutputController::Wrapper() {
    Node* wrapper = textWrapper.Get();
    return wrapper ? *wrapper : GetNode();
}

// The size is kept even without an answer field, and the text takes it up at the next Print; rows
// already printed are not laid out again.
void OutputController::SetTextScale(float scale) {
    textScale = std::clamp(scale, 1.0f, 2.0f);
    // The box grows downwards from its top edge, away from the equation area.
    AnswerField* field = answerLabel.Get();
    if (!field) return;
    Transform& box = field->GetNode().GetTransform();
    // Remembered once, so repeated calls start from the built position and the offsets do not add
    // up.
    if (!boxPosition) boxPosition = box.LocalPosition();
    // At size 1.5 and a half height of 40 the centre moves down by 20, while the half height grows
    // to 60, so the top edge stays where it was.
    const float grow = (textScale - 1) * answerHalfHeight;
    box.SetLocalPosition({boxPosition->x, boxPosition->y - grow, boxPosition->z});
    box.SetLocalScale({textScale, textScale, 1});
}

void OutputController::Print(const Task& task) {
    // A larger size breaks more rows; when they would be taller than the area, a step smaller, down to 1.
    float scale = textScale;
    LayOut(task, scale);
    // From 1.5 the sizes tried are 1.375, 1.25, 1.125 and 1. The text at size 1 is kept even if it
    // is still too tall. An area without a height switches the fitting off.
    while (scale > 1 && areaSize.y > 0 && BlockHeight() > areaSize.y) {
        scale = std::max(1.0f, scale - 0.125f);
        LayOut(task, scale);
    }
    // Has to follow the last LayOut, since each one begins with Clear, which hides the answer
    // field.
    AddAnswerLabel();
    StartRoutine(Reposition());
}

// Works in groups of glued words: it first measures a whole group, breaks the row if the group
// does not fit, and then places its words one by one.
void OutputController::LayOut(const Task& task, float scale) {
    Clear();
    // Set before any row is made, because AddLine derives the row's position, scale and budgets
    // from it.
    printedScale = scale;
    firstIconName = task.FirstIconName();
    secondIconName = task.SecondIconName();
    // These are positions in the word list, and GluedEnd reads them too, so they must be set
    // before the loop.
    firstNumberIndex = task.FirstNumberIndex();
    secondNumberIndex = task.SecondNumberIndex();

    const std::vector<std::string> words = TaskText::SplitWords(task.Text());
    auto isIcon = [](const std::string& word) {
        return word.find(TaskText::ICON_1_CODE) != std::string::npos ||
               word.find(TaskText::ICON_2_CODE) != std::string::npos;
    };
    for (std::size_t first = 0; first < words.size();) {
        const std::size_t end = GluedEnd(words, first);
        // What the glued items take together, so that they start a row together.
        OutputLine* line = CurrentLine();
        // Without a usable row template the layout stops here, leaving the text unprinted instead
        // of looping on.
        if (!line) break;
        int64_t chars = 0;
        float width = 0;
        for (std::size_t w = first; w < end; ++w) {
            const auto i = static_cast<int32_t>(w);
            if (isIcon(words[w])) {
                // A picture is charged as a fixed number of characters; the width is summed only
                // when the row has a width limit.
                chars += line->pictureInLineSize;
                if (line->maxWidth > 0) width += line->PictureWidth();
            } else {
                chars += static_cast<int64_t>(utf8::Length(words[w]));
                if (line->maxWidth > 0)
                    width += i == firstNumberIndex || i == secondNumberIndex ? line->NumberWidth(words[w])
                                                                             : line->SymbolWidth(words[w]);
            }
        }
        // Both budgets must hold: the character count and the measured width.
        const bool fits =
            static_cast<int64_t>(line->maxInLine) >= line->countInLine + chars && line->CanWidthInsert(width);
        // Items longer than a whole row go alone into a row; an empty row is never left behind.
        if (!fits && line->countInLine > 0) NewCurrentLine();
        for (std::size_t w = first; w < end; ++w) {
            const std::string& word = words[w];
            const auto i = static_cast<int32_t>(w);
            // Asked again for each word, because the row may become full within a group; an
            // oversized group can therefore still spill into the next row.
            OutputLine* row = CurrentLine();
            if (!row) break;
            if (isIcon(word)) {
                const bool icon1 = word.find(TaskText::ICON_1_CODE) != std::string::npos;
                row->AddPicture(icon1 ? firstIconName : secondIconName);
            } else if (i == firstNumberIndex) {
                firstNumber = Handle<NumberLabel>(row->AddNumberLabel(word));
            } else if (i == secondNumberIndex) {
                secondNumber = Handle<NumberLabel>(row->AddNumberLabel(word));
            } else if (Label* label = row->AddSymbol(word)) {
                // The two lists grow together, so that index i in both means the same label. The
                // number labels are not among them.
                labels.emplace_back(*label);
                labelColours.push_back(label->GetColor());
            }
        }
        first = end;
    }
}

// Destroys the rows and forgets everything that points into them, so that no handle or colour of
// the old task is applied to the next one. Rows already gone are skipped.
void OutputController::Clear() {
    currentLine.Reset();
    for (const Handle<OutputLine>& line : lines)
        if (OutputLine* l = line.Get()) NodeExtendetMethods::Destroy(&l->GetNode());
    labels.clear();
    labelColours.clear();
    lines.clear();
    firstNumber.Reset();
    secondNumber.Reset();
    HideAnswerLabel();
}

void OutputController::RestoreLabelColours() {
    // Bounded by both lists, so a difference in their lengths cannot read past the end of either.
    for (std::size_t i = 0; i < labels.size() && i < labelColours.size(); ++i)
        if (Label* l = labels[i].Get()) l->SetColor(labelColours[i]);
}

void OutputController::PrintAnswer(const Number& number) {
    AnswerField* field = answerLabel.Get();
    if (!field) return;
    const int32_t value = number.NaturalValue();
    // NaturalValue gives 0 when nothing is typed, and a typed answer never starts with 0, so 0 is
    // shown as an empty field.
    field->SetAnswer(value == 0 ? std::string() : std::to_string(value));
}

void OutputController::AddAnswerLabel() {
    if (AnswerField* field = answerLabel.Get()) field->Enabled(true);
}

void OutputController::HideAnswerLabel() {
    if (AnswerField* field = answerLabel.Get()) field->Enabled(false);
}

// Makes a row when there is none yet or the present one is full; null means that no row could be
// made.
OutputLine* OutputController::CurrentLine() {
    OutputLine* line = currentLine.Get();
    if (line && !line->IsFull()) return line;
    return NewCurrentLine();
}

// Returns the index just past the group that starts at first. It is at least first + 1, which
// guarantees that the loop in LayOut advances.
std::size_t OutputController::GluedEnd(const std::vector<std::string>& words, std::size_t first) const {
    std::size_t end = first + 1;
    const auto i = static_cast<int32_t>(first);
    const bool number = i == firstNumberIndex || i == secondNumberIndex;
    // A number keeps the picture that follows it. With the number at 2, a picture at 3 and a comma
    // at 4 the result is 5, provided the comma counts as trailing punctuation.
    if (number && end < words.size() &&
        (words[end].find(TaskText::ICON_1_CODE) != std::string::npos ||
         words[end].find(TaskText::ICON_2_CODE) != std::string::npos))
        ++end;
    // A "?" after a sign is the unknown of the equation, not the end of a sentence: it stands apart.
    while (end < words.size() && !OutputLine::IsOperator(words[end - 1]) &&
           OutputLine::IsTrailingPunctuation(words[end]))
        ++end;
    return end;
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
        // The instance is already in the scene, so it has to be removed when it cannot serve as a
        // row.
        NodeExtendetMethods::Destroy(&node);
        return nullptr;
    }
    // Taken before the row is added, so the first row sits at 0. With a step of 60 and a size of
    // 1.5, the third row has index 2 and sits at -180.
    const auto index = static_cast<float>(lines.size());
    const float s = printedScale;
    node.GetTransform().SetLocal({0, -static_cast<float>(step_Y) * s * index, 0}, Quat::Identity(),
                                 {s, s, 1});
    node.SetName(node.Name() + "_" + std::to_string(lines.size()));
    // A row laid out larger holds less: its budget in its own units.
    if (areaSize.x > 0) line->maxWidth = areaSize.x / s;
    // A limit of 20 characters at size 1.5 becomes 13, rounded down; it never falls below 1, so
    // that a row can hold something.
    line->SetMaxInLine(std::max<int32_t>(1, static_cast<int32_t>(static_cast<float>(line->MaxInLine()) / s)));
    // Hidden until Reposition has placed it, so the unfinished layout is not seen.
    line->MakeInvisible();
    lines.emplace_back(*line);
    return line;
}

Routine OutputController::Reposition() {
    // The rows are read after the wait, so if the text was printed again in the meantime, the
    // newest rows are the ones placed.
    co_await EndOfFrame{};
    Node& wrapper = Wrapper();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        OutputLine* line = lines[i].Get();
        if (!line) continue;
        Node& node = line->GetNode();
        line->Reposition();
        if (node.Parent() != &wrapper) node.SetParent(&wrapper, false);
        const float s = printedScale;
        const float y = -static_cast<float>(step_Y) * s * static_cast<float>(i);
        node.GetTransform().SetLocal({0, y, 0}, Quat::Identity(), {s, s, 1});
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
            // An extent from -20 to 100 has its middle at 40, so at size 1.5 the row moves to x =
            // -60. A row without widgets keeps x0 above x1 and stays put.
            if (x0 <= x1) node.GetTransform().SetLocalPosition({-(x0 + x1) / 2 * s, y, 0});
        }
    }
    // Comes after the rows are placed, because it measures the widgets' real corners, whereas the
    // loop in Print relied on the estimate of BlockHeight. At size 1 there is nothing left to
    // shrink.
    if (areaSize.y > 0 && printedScale > 1) FitBlockHeight();
    for (const Handle<OutputLine>& line : lines)
        if (OutputLine* l = line.Get()) l->MakeVisible();
    // Follows the fitting, which changes the extent. There is no wait between showing the rows and
    // centring them, so both happen in the same step.
    if (areaSize.y > 0) CentreBlock();
}

// An estimate that needs no placed widgets, so Print can use it right after LayOut. Three rows
// with a step of 60 and a tallest item of 50 give 170, or 255 at size 1.5.
float OutputController::BlockHeight() const {
    // The rows' steps and the tallest item of any row (above the first row's centre and below the last
    // one's), in the wrapper's units.
    if (lines.empty()) return 0;
    float tallest = 0;
    for (const Handle<OutputLine>& line : lines)
        if (line)
            for (const Widget* w : line->GetNode().GetComponentsInChildren<Widget>(true))
                tallest = std::max(tallest, w->Height());
    const float rows = static_cast<float>(lines.size() - 1) * static_cast<float>(step_Y);
    return printedScale * (rows + tallest);
}

// Measures the lowest and highest widget corner in the wrapper's units. When there are no widgets
// the first value stays above the second, and callers must test for that before using them.
std::pair<float, float> OutputController::BlockExtent() {
    const Transform& t = Wrapper().GetTransform();
    float y0 = FLT_MAX, y1 = -FLT_MAX;
    for (const Handle<OutputLine>& line : lines) {
        if (!line) continue;
        for (const Widget* w : line->GetNode().GetComponentsInChildren<Widget>(true))
            for (const Vec3& corner : w->WorldCorners()) {
                const float y = t.InverseTransformPoint(corner).y;
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    return {y0, y1};
}

void OutputController::FitBlockHeight() {
    // Rows and their items grow alike with the size: a block too tall at this size fits at the size
    // scaled by the area's height over the block's, never below 1.
    const auto [y0, y1] = BlockExtent();
    const float height = y1 - y0;
    if (y0 > y1 || height <= areaSize.y) return;
    // At size 1.5, a block 300 high in an area of 250 gets 1.25, and the ratio below is then 1.25
    // / 1.5, about 0.83.
    const float fitted = std::max(1.0f, printedScale * areaSize.y / height);
    const float ratio = fitted / printedScale;
    for (const Handle<OutputLine>& line : lines) {
        if (!line) continue;
        Transform& lt = line->GetNode().GetTransform();
        const Vec3 p = lt.LocalPosition();
        // The position shrinks along with the scale: x so that centred rows stay centred, y so
        // that the gaps between rows keep their proportion.
        lt.SetLocal({p.x * ratio, p.y * ratio, p.z}, Quat::Identity(), {fitted, fitted, 1});
    }
    // Keeps the shared size equal to the scale the rows now have.
    printedScale = fitted;
}

void OutputController::CentreBlock() {
    const auto [y0, y1] = BlockExtent();
    if (y0 > y1) return;
    // A block from -200 to 40 is moved up by 80 and then spans -120 to 120. Every row gets the
    // same shift, so their spacing does not change.
    const float shift = -(y0 + y1) / 2;
    for (const Handle<OutputLine>& line : lines) {
        if (!line) continue;
        Transform& lt = line->GetNode().GetTransform();
        Vec3 p = lt.LocalPosition();
        p.y += shift;
        lt.SetLocalPosition(p);
    }
}

// Clip 1 starts the pulse of the first number, clip 3 that of the second, and -1 stops both.
// Starting one does not stop the other, and other clip numbers are ignored. A task without one of
// the numbers has an empty handle, which is skipped.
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

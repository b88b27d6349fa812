#pragma once
// Lays a task's initialised text out as rows of widgets: words as labels, the two numbers as pulsing
// number labels, the picture placeholders as sprites. Rows are filled word by word up to their character
// budget and stacked downwards every `step_Y` units. Owns the answer field. The word labels, in reading
// order, are what the karaoke colours.
//
// The scene must set: lineTemplate (root with an OutputLine and a Table), textWrapper (the node under
// which rows are placed), soundController, answerLabel; step_Y has its default.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace ss {

class AnswerField;
class Label;
class Number;
class NumberLabel;
class ObjectTemplate;
class OutputLine;
class SoundController;
class Task;

class OutputController : public Component {
    SS_COMPONENT(OutputController)
    OutputController();

    // --- set by the scene builder, before the node is first activated ---
    /// Not owned: it lives in the template registry.
    const ObjectTemplate* lineTemplate = nullptr;
    Handle<Node> textWrapper;
    Handle<SoundController> soundController;
    Handle<AnswerField> answerLabel;
    /// Vertical distance between rows in local units.
    int32_t step_Y = 40;
    /// Each row centred on the wrapper's origin once laid out (otherwise rows start at the origin).
    bool centreRows = false;
    /// The equation area around the wrapper's origin, in the wrapper's units (0: unbounded). A row takes
    /// no more items than its width holds; with a height, the block of rows is centred on the origin
    /// vertically too.
    Vec2 areaSize{0, 0};

    /// Half the answer box's height (local units of the page).
    float answerHalfHeight = 64;

    /// The text size of the equation and the answer box (1, 1.25 or 1.5). The box grows downwards from its
    /// top edge, so the equation area keeps its size; the words are laid out larger in it, breaking into
    /// more rows. A task whose rows would not fit the area's height at that size is laid out as large as
    /// fits, never smaller than at 1. Takes effect with the next Print.
    void SetTextScale(float scale);
    float TextScale() const { return textScale; }
    /// The size the last Print laid its rows out at.
    float PrintedScale() const { return printedScale; }

    // --- run-time state ---
    std::vector<Handle<OutputLine>> lines;  // top to bottom
    Handle<OutputLine> currentLine;
    /// The word labels (not numbers, not pictures) in reading order, and the colour each was made in.
    std::vector<Handle<Label>> labels;
    std::vector<Color> labelColours;
    Handle<NumberLabel> firstNumber;
    Handle<NumberLabel> secondNumber;
    std::string firstIconName;
    std::string secondIconName;
    int32_t firstNumberIndex = -1;
    int32_t secondNumberIndex = -1;

    /// Replaces the equation with the task's (Init already run). The rows become visible, laid out, at
    /// the end of this frame.
    void Print(const Task& task);
    /// Destroys every row, forgets the labels and hides the answer field.
    void Clear();
    /// Every word label back in the colour it was made in (the karaoke's colouring undone).
    void RestoreLabelColours();
    /// Shows the typed value; nothing for 0 (nothing typed).
    void PrintAnswer(const Number& number);
    void AddAnswerLabel();
    void HideAnswerLabel();
    /// The row being filled, or a new one when it is full or there is none; nullptr without lineTemplate.
    OutputLine* CurrentLine();
    /// A new row below the others, invisible until laid out; nullptr without lineTemplate.
    OutputLine* AddLine();
    const std::vector<Handle<Label>>& GetLables() const { return labels; }
    /// The sound controller's clip-start event: slot 1 and 3 pulse x1 and x2; -1 stops both.
    void OnClipStartPlay(int num);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    /// Waits for the end of the frame (the new widgets have their sizes), then lays the rows out and
    /// shows them.
    Routine Reposition();
    OutputLine* NewCurrentLine();
    /// Where the words from `first` on that must share a row end (one past the last): a number with the
    /// picture right after it, and any item with the trailing punctuation that follows it.
    std::size_t GluedEnd(const std::vector<std::string>& words, std::size_t first) const;
    void CentreBlock();
    /// Print's rows at `scale`, invisible until Reposition lays them out.
    void LayOut(const Task& task, float scale);
    /// Shrinks a block of rows laid out larger than 1 that is taller than the area, down to 1 at most.
    void FitBlockHeight();
    /// The lowest and highest y of the rows' widgets in the wrapper's space; (FLT_MAX, -FLT_MAX) when
    /// there are none.
    std::pair<float, float> BlockExtent();
    /// The height the rows laid out last will take, from their widgets' sizes.
    float BlockHeight() const;
    Node& Wrapper();

    float textScale = 1;
    float printedScale = 1;
    /// The answer box's place at text size 1, taken at the first SetTextScale.
    std::optional<Vec3> boxPosition;
};

}  // namespace ss

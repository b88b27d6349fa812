#pragma once
// The equation area: the output controller with its row template and the row's item templates (word,
// number, picture, spacer). Rows fill the area's width, each row is centred on the area's origin and the
// block of rows is centred on it vertically.

#include "platform/core/Math.h"

namespace ss {

class AnswerField;
class Node;
class OutputController;
class SoundController;

class EquationBuilder {
  public:
    /// Characters per row, and the characters a picture takes.
    /// The budget is generous: the area's width is what ends a row, the budget only keeps a very wide
    /// screen's rows short enough to read.
    static constexpr int RowBudget = 32;
    static constexpr int PictureBudget = 3;
    /// Units between two rows: four rows of words and numbers fit the area of a 16:10 screen.
    static constexpr int RowStep = 78;
    static constexpr int WordFontSize = 56;
    static constexpr int NumberFontSize = 72;
    /// "+" and "=": at this size the plus is about 70% as high as a digit of the numbers.
    static constexpr int SignFontSize = 90;
    /// Pictures are 96 x 96 in the atlas; shown at this scale.
    static constexpr float PictureScale = 0.8f;

    /// The controller on `area`, its rows placed under `area`, in an area of `size` units around it.
    static OutputController& Build(Node& area, SoundController& sound, AnswerField& answer, Vec2 size);
};

}  // namespace ss

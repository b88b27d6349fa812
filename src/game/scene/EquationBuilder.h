#pragma once
// The equation area: the output controller with its row template and the row's item templates (word,
// number, picture, spacer). Each row is centred on the area's origin, the first row's top on it, and
// rows stack downwards.

namespace ss {

class AnswerField;
class Node;
class OutputController;
class SoundController;

class EquationBuilder {
  public:
    /// Characters per row, and the characters a picture takes.
    static constexpr int RowBudget = 18;
    static constexpr int PictureBudget = 3;
    /// Units between two rows.
    static constexpr int RowStep = 88;
    static constexpr int WordFontSize = 56;
    static constexpr int NumberFontSize = 72;
    /// Pictures are 96 x 96 in the atlas; shown at this scale.
    static constexpr float PictureScale = 0.8f;

    /// The controller on `area`, its rows placed under `area`.
    static OutputController& Build(Node& area, SoundController& sound, AnswerField& answer);
};

}  // namespace ss

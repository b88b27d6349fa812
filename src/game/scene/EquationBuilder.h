#pragma once
// The equation area: the output controller with its row template and the row's item templates (word,
// number, picture, spacer). Rows start at the area's top left and stack downwards.

namespace ss {

class AnswerField;
class Node;
class OutputController;
class SoundController;

class EquationBuilder {
  public:
    /// Characters per row, and the characters a picture takes.
    static constexpr int RowBudget = 20;
    static constexpr int PictureBudget = 3;
    /// Units between two rows.
    static constexpr int RowStep = 92;
    static constexpr int WordFontSize = 46;
    static constexpr int NumberFontSize = 60;
    /// Pictures are 96 x 96 in the atlas; shown at this scale.
    static constexpr float PictureScale = 0.8f;

    /// The controller on `area`, its rows placed under `area`.
    static OutputController& Build(Node& area, SoundController& sound, AnswerField& answer);
};

}  // namespace ss

#pragma once
// One row of the equation: words, numbers and pictures side by side, filled up to a budget counted in
// characters (a picture counts `pictureInLineSize`). Lives on the row template together with a Table,
// which arranges the children in the order they were added.
//
// The row template must set: labelTemplate (root with a Label), numberTemplate (root with a Label and a
// tweener), spriteTemplate and spriteTemplateFake (roots with a SpriteWidget and its atlas); the sizes and
// budgets have defaults.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace ss {

class Label;
class NumberLabel;
class ObjectTemplate;
class SpriteWidget;
class Table;

class OutputLine : public Component {
    SS_COMPONENT(OutputLine)
    OutputLine();

    /// Node names of new items; {0} is `countInLine` before the item is added.
    static constexpr std::string_view LabelName = "{0}_label";
    static constexpr std::string_view IconName = "{0}_icon";
    static constexpr std::string_view FakeIconName = "FAKEICON";
    static constexpr int PICTURE_DEPTH = 2;

    // --- set by the scene builder (templates are not owned: they live in the template registry) ---
    int32_t maxInLine = 10;
    int32_t pictureInLineSize = 4;
    const ObjectTemplate* labelTemplate = nullptr;
    const ObjectTemplate* numberTemplate = nullptr;
    const ObjectTemplate* spriteTemplate = nullptr;
    const ObjectTemplate* spriteTemplateFake = nullptr;
    /// Local scales of a new word, picture (and spacer), number.
    Vec2 labelSize{2, 2};
    Vec2 iconSize{2, 2};
    Vec2 numberSize{2, 2};
    /// Font size of a word that is an arithmetic sign ("+", "−", "=", "×", "÷"), so that it reads as part
    /// of the equation beside the numbers rather than as a small word (0: the word template's size).
    int operatorFontSize = 0;

    /// Characters used so far.
    int32_t countInLine = 0;
    /// Width of the row in its own units that items may fill (0: no limit), and the width used so far:
    /// every item with the table's padding on both sides, the spacer included.
    float maxWidth = 0;
    float usedWidth = 0;

    int32_t MaxInLine() const { return maxInLine; }
    void SetMaxInLine(int32_t value) { maxInLine = value; }

    bool IsFull() const { return countInLine >= maxInLine; }
    bool CanPictureInsert() const { return maxInLine >= countInLine + pictureInLineSize; }
    bool CanSymbolInsert(std::string_view text) const;
    /// Whether items `width` units wide (padding included, see ItemWidth) still fit `maxWidth`.
    bool CanWidthInsert(float width) const { return maxWidth <= 0 || usedWidth + width <= maxWidth; }
    /// The width a word, a number or a picture would take in this row, the table's padding included,
    /// measured from the item templates' fonts and sizes before anything is made.
    float SymbolWidth(const std::string& text) const;
    float NumberWidth(const std::string& text) const;
    float PictureWidth() const;
    /// A word of trailing punctuation only (". , ? ! ; : …"): it sits against the item before it.
    static bool IsTrailingPunctuation(std::string_view word);
    /// A word that is one arithmetic sign.
    static bool IsOperator(std::string_view word);

    // Each item operation does nothing and answers nullptr when the row is full or its template is missing.
    Label* AddSymbol(const std::string& text);
    NumberLabel* AddNumberLabel(const std::string& text);
    SpriteWidget* AddPicture(const std::string& spriteName);
    /// The invisible spacer of picture size every row begins with, so that rows of text only are as high
    /// as rows with pictures. Does not count.
    SpriteWidget* AddFakePicture();
    /// Arranges the children side by side; trailing punctuation closes up to the item before it.
    void Reposition();
    /// Pushes the row out of the drawn depth range (z = -24000), keeping x and y.
    void MakeInvisible();
    void MakeVisible();

  protected:
    void Awake() override;

  private:
    Table* MyTable();
    float Padding() const;
    float TextWidth(const ObjectTemplate* itemTemplate, const std::string& text, Vec2 scale) const;
    void Count(Node& item);
    std::string ItemName(std::string_view pattern) const;
    Node* AddItem(const ObjectTemplate* itemTemplate, Vec2 scale);
    Handle<Table> myTable;
};

}  // namespace ss

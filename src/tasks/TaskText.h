#pragma once
// A task's text: the authored template with placeholders for the numbers and pictures, and the form it
// takes once the numbers are known.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ss {

class TaskText {
  public:
    static constexpr std::string_view X1_CODE = "#X1#";
    static constexpr std::string_view X2_CODE = "#X2#";
    static constexpr std::string_view ICON_1_CODE = "#ICON1#";
    static constexpr std::string_view ICON_2_CODE = "#ICON2#";
    static constexpr std::string_view SPACE_SYMBOL = " ";

    TaskText() = default;
    explicit TaskText(std::string templateText) : textData(std::move(templateText)) {}

    /// Records where the words "#X1#" and "#X2#" stand and replaces both placeholders by the numbers.
    void Init(int32_t x1, int32_t x2);

    /// The initialised text (not the template).
    const std::string& TextData() const { return initializedText; }
    /// The authored template.
    const std::string& Template() const { return textData; }
    /// Index of the word "#X1#" among the template's words; -1 when absent.
    int32_t FirstNumberIndex() const { return firstNumberIndex; }
    int32_t SecondNumberIndex() const { return secondNumberIndex; }

    /// Splits at every white-space character; consecutive separators give empty words, nothing is trimmed.
    static std::vector<std::string> SplitWords(std::string_view text);

  private:
    std::string textData;
    std::string initializedText;
    int32_t firstNumberIndex = -1;
    int32_t secondNumberIndex = -1;
};

}  // namespace ss

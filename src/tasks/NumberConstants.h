#pragma once
// The bounds a task's numbers are drawn within.

#include <cstdint>

namespace ss {

class NumberConstants {
  public:
    /// The smallest number ever generated.
    static constexpr int32_t MIN_NUMBER = 2;
    /// The smallest difference between the two numbers of a subtraction.
    static constexpr int32_t DIFFERENCE_NUMBER = 2;

    /// Both the largest number and the largest answer become `maxNumber`.
    explicit NumberConstants(int32_t maxNumber) : maxNumber(maxNumber), maxAnswerValue(maxNumber) {}

    int32_t MaxNumber() const { return maxNumber; }
    int32_t MaxAnswerValue() const { return maxAnswerValue; }
    int32_t MinNumber() const { return MIN_NUMBER; }
    int32_t DifferenceNumber() const { return DIFFERENCE_NUMBER; }

  private:
    int32_t maxNumber;
    int32_t maxAnswerValue;
};

}  // namespace ss

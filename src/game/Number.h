#pragma once
// The digits the child has typed as the answer: at most two, never a leading 0.

#include <cstdint>
#include <string>

namespace ss {

class Number {
  public:
    /// 0 when nothing is typed; otherwise the digits as a decimal integer. Text that does not parse logs
    /// "Number: parsing error!" and gives 0.
    int32_t NaturalValue() const;
    /// Appends the digit k unless it would be a leading 0 or a third digit.
    void AddNumber(int k);
    /// Removes the last digit, when there is one.
    void DeleteLast();
    void Reset() { sNumber.clear(); }

    const std::string& Text() const { return sNumber; }

  private:
    std::string sNumber;
};

}  // namespace ss

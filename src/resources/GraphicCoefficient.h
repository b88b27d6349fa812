#pragma once
// The application's graphic scale coefficient, read from the scaling-rules resource.

#include <optional>
#include <string_view>

namespace ss {

class GraphicCoefficient {
  public:
    static constexpr std::string_view DefaultJsonPath = "./Assets/Resources/ScalingRules.json";

    /// The coefficient of the resource at DefaultJsonPath.
    static float GetCoefficient();
    /// The "scaleCoeff" of the JSON resource named by the part of `jsonPath` after "Resources/"; 1 for a
    /// path without "Resources/" (with an error), a missing resource (silently), or a text that is no
    /// JSON object with a readable "scaleCoeff" string (with a warning).
    static float GetCoefficient(std::string_view jsonPath);
    /// The coefficient in a scaling-rules text: "scaleCoeff" with "," as decimal separator and "." as
    /// digit-group separator; nothing when the text gives no finite positive number.
    static std::optional<float> ParseCoefficient(std::string_view jsonText);
};

}  // namespace ss

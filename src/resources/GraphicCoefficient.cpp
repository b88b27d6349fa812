/*
 * Reads the graphic scale coefficient from a JSON text resource and falls back to 1 whenever no
 * usable number is found. The path is first cut down to a resource name, then the loaded text goes
 * through ParseCoefficient, which can also be used alone on any text.
 */
#include "resources/GraphicCoefficient.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/data/FromChars.h"
#include "platform/data/JsonValue.h"

namespace ss {

float GraphicCoefficient::GetCoefficient() {
    return GetCoefficient(DefaultJsonPath);
}

float GraphicCoefficient::GetCoefficient(std::string_view jsonPath) {
    constexpr std::string_view marker = "Resources/";
    const std::size_t at = jsonPath.find(marker);
    if (at == std::string_view::npos) {
        Log::Error("GraphicCoefficient.GetCoefficient:Insert correct path for jsonPath.");
        return 1;
    }
    std::string rest(jsonPath.substr(at + marker.size()));
    for (char& c : rest)
        if (c == '\\') c = '/';
    const std::size_t slash = rest.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : rest.substr(0, slash + 1);
    // The name keeps its folders but loses the extension: "./Assets/Resources/ScalingRules.json"
    // becomes "ScalingRules", and "Resources/Menu\Rules.json" becomes "Menu/Rules".
    const std::string name = directory + Resources::FileNameWithoutExtension(rest);
    const TextAsset* text = Resources::Load<TextAsset>(name);
    if (!text) return 1;
    if (auto value = ParseCoefficient(text->Text())) return *value;
    Log::Warning("GraphicCoefficient: '" + name + "' has no readable \"scaleCoeff\"; using 1");
    return 1;
}

std::optional<float> GraphicCoefficient::ParseCoefficient(std::string_view jsonText) {
    auto json = JsonValue::Parse(jsonText);
    if (!json || !json->IsObject() || !json->HasMemberOf("scaleCoeff", JsonValue::Kind::String))
        return std::nullopt;
    // Turns the text into the form FromChars reads: "1.234,5" becomes "1234.5". A point is always
    // dropped, so "0.5" reads as 5 and one half has to be written "0,5".
    std::string number;
    for (char c : json->GetString("scaleCoeff")) {
        if (c == '.') continue;
        number += c == ',' ? '.' : c;
    }
    if (number.empty() || number.front() == '+') return std::nullopt;
    double value = 0;
    auto [end, error] = FromChars(number.data(), number.data() + number.size(), value);
    // The whole text must be used up: "1,5x" and "1,2,3" are refused, not read as 1.5 and 1.2.
    if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    // Zero, negative and non-finite values are refused, as is anything above one million; exactly
    // one million still passes.
    if (!std::isfinite(value) || value <= 0 || value > 1e6) return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace ss

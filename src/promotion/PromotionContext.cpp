/*
 * Keeps three replaceable callbacks in one process-wide static and calls them afresh on each
 * query, caching no answer. An unset callback falls back to the built-in catalog file or to an
 * empty name.
 */
#include "promotion/PromotionContext.h"

#include <utility>

#include "platform/assets/Resources.h"

namespace ss {
namespace {

struct Sources {
    PromotionContext::TextSource catalog;
    PromotionContext::NameSource shortName;
    PromotionContext::NameSource buildName;
};

Sources& S() {
    static Sources sources;
    return sources;
}

}  // namespace

void PromotionContext::SetCatalogSource(TextSource source) {
    S().catalog = std::move(source);
}
void PromotionContext::SetShortNameSource(NameSource source) {
    S().shortName = std::move(source);
}
void PromotionContext::SetBuildNameSource(NameSource source) {
    S().buildName = std::move(source);
}
void PromotionContext::Reset() {
    S() = Sources{};
}

std::optional<std::string> PromotionContext::CatalogText() {
    // A source that is set but answers nothing gives nothing; the built-in file is read only when
    // no source is set.
    return S().catalog ? S().catalog() : ReadBuiltInCatalog();
}

std::string PromotionContext::ShortName() {
    return S().shortName ? S().shortName() : std::string();
}
std::string PromotionContext::BuildName() {
    return S().buildName ? S().buildName() : std::string();
}

std::optional<std::string> PromotionContext::ReadBuiltInCatalog() {
    const auto bytes = Resources::ReadBytes("AppsData.json");
    // Only a failed read gives nothing; an empty file gives an empty string.
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace ss

/*
 * Keeps the level as one process-wide value. SetQualityLevel clamps, so DecreaseLevel at 0 asks
 * for -1 and stays at 0.
 */
#include "platform/app/QualitySettings.h"

#include <algorithm>

namespace ss {
namespace {

int& Level() {
    static int level = QualitySettings::DefaultLevel;
    return level;
}

}  // namespace

int QualitySettings::GetQualityLevel() { return Level(); }

void QualitySettings::SetQualityLevel(int level) { Level() = std::clamp(level, 0, LevelCount() - 1); }

void QualitySettings::DecreaseLevel() { SetQualityLevel(Level() - 1); }

void QualitySettings::Reset() { Level() = DefaultLevel; }

}  // namespace ss

/*
 * Writes a section title to its label; without a label nothing happens.
 */
#include "promotion/UIMoreGamesHeader.h"

#include "platform/canvas/Text.h"

namespace ss {

void UIMoreGamesHeader::SetLable(const std::string& text) {
    if (Text* label = Label.Get()) label->SetText(text);
}

}  // namespace ss

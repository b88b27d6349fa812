#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class Text;

/// A section title of the more-games page.
class UIMoreGamesHeader : public Component {
    SS_COMPONENT(UIMoreGamesHeader)

    Handle<Text> Label;
    void SetLable(const std::string& text);
};

}  // namespace ss

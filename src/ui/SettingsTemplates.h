#pragma once
// The settings kit's templates, built in code from the Kit and Ui atlases: the six control rows, the
// radio row, and the page frame that holds a SettingsHelper. Rows are RowWidth design units wide, so
// the helper scales them to the page width. Each template lives for the whole run.
//
// Row nodes (for scripts): a check box row holds its Toggle on the row itself; a slider row holds
// "Track" (the Slider); a redirect row acts when tapped; a radio row is a Toggle; a button row holds
// "Button".

#include "platform/core/Math.h"

namespace ss {

class Node;
class ObjectTemplate;
class SettingsHelper;

class SettingsTemplates {
  public:
    static constexpr float RowWidth = 800;

    static const ObjectTemplate& Checkbox();
    static const ObjectTemplate& Slider();
    static const ObjectTemplate& Title();
    static const ObjectTemplate& Redirect();
    static const ObjectTemplate& RadioButtonsGroup();
    static const ObjectTemplate& RadioButton();
    static const ObjectTemplate& ButtonSimple();

    /// Builds a settings page's frame under `page`: "Background" (a panel `size.x` wide and 98 % of the
    /// screen high that scrolls the list when dragged) and "Settings" (a clipping panel at `depth` with the
    /// scroll view and the helper, its templates set) holding "List". Returns the helper; add controls before
    /// its first frame.
    static SettingsHelper& AddSettingsFrame(Node& page, Vec2 size, int depth);
};

}  // namespace ss

#pragma once
// The parents' report page (see ReportPage): a full-screen panel over the game page, above its dialogs.
//
// Node paths below the page's "Report" layer (for scripts): "ReportPage", ".../Window0/Header",
// ".../Window0/Row0/Right" (the green bar) and ".../Wrong", ".../Window0/Row0/Figures", ".../Missed0"..,
// ".../Advice", ".../Practise", ".../Back", ".../Clear", ".../Question/Yes" and ".../No".

#include "platform/core/Handle.h"

namespace ss {

class Node;
class ReportPage;

class ReportPageBuilder {
  public:
    /// Builds the report on a new layer "Report" of `page` at `depth`, inactive until shown.
    static ReportPage& Build(Node& page, int depth);
};

}  // namespace ss

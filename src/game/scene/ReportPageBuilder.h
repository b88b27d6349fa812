#pragma once
// The parents' report page (see ReportPage): a framework page of its own beside the game page.
//
// Node paths (for scripts): "Game/Application/ReportPage", ".../Window0/Header",
// ".../Window0/Row0/Right" (the green bar) and ".../Wrong", ".../Window0/Row0/Figures", ".../Missed0"..,
// ".../Advice", ".../Practise", ".../Back", ".../Clear", ".../Question/Yes" and ".../No".

#include "platform/core/Handle.h"

namespace ss {

class Node;
class ReportPage;

class ReportPageBuilder {
  public:
    /// Builds the page on a new child "ReportPage" of `app` (left active: the entry deactivates its pages),
    /// drawn at `depth`. Navigate to its node to show it.
    static ReportPage& Build(Node& app, int depth);
};

}  // namespace ss

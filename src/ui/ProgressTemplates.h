#pragma once
// The progress bar's star and segment, built in code from the Kit atlas. Each lives for the whole run.

namespace ss {

class ObjectTemplate;

class ProgressTemplates {
  public:
    /// A ProgressStar: "Background" (the empty star) and "Foreground" (the filled one) and its
    /// appearing sound, "Sounds/Click".
    static const ObjectTemplate& Star();
    /// A ProgressSegment: "Unmarked" (the empty bar) and "Marked" (the filled part).
    static const ObjectTemplate& Segment();
};

}  // namespace ss

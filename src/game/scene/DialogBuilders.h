#pragma once
// The game's dialogs, each on its own inactive node under `parent` (shown by activating it): the number
// range, the problem forms, the reset and replay questions and the parents' multiplication question in
// front of the store. Every dialog lies on a dimmed full-screen backdrop that keeps touches
// from the page below.

#include "platform/core/Handle.h"

namespace ss {

class ChildLock;
class ChoseProblemTypes;
class LevelSettings;
class MessageDialog;
class Node;

class DialogBuilders {
  public:
    struct Dialogs {
        Handle<LevelSettings> range;
        Handle<ChoseProblemTypes> forms;
        Handle<MessageDialog> reset;
        Handle<MessageDialog> replay;
        Handle<ChildLock> question;
    };

    static LevelSettings& Range(Node& parent);
    static ChoseProblemTypes& Forms(Node& parent);
    static MessageDialog& Message(Node& parent, const char* name);
    static ChildLock& Question(Node& parent);
    /// All of them, in that order.
    static Dialogs All(Node& parent);
};

}  // namespace ss

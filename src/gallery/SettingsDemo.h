#pragma once
// Drives the gallery's settings page.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class Label;
class Node;
class SettingsHelper;

/// Adds one control of every kind to a settings helper (added before it on the same node) and shows
/// the last change.
class SettingsDemo : public Component {
    SS_COMPONENT(SettingsDemo)

    Handle<SettingsHelper> helper;
    Handle<Label> status;
    /// The redirect row's page.
    Handle<Node> redirectTarget;

  protected:
    void Awake() override;

  private:
    void Report(const std::string& text);
};

}  // namespace ss

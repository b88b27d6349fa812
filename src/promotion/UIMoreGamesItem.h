#pragma once
// One app on the more-games page: its icon and, when touched, its page in the running build's store.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "promotion/NativePluginFactory.h"

namespace ss {

class Image;
class Text;

class UIMoreGamesItem : public Component {
    SS_COMPONENT(UIMoreGamesItem)
    UIMoreGamesItem();

    Handle<Text> Label;
    Handle<Image> Icon;

    /// Puts the sprite named `iconName` of the `Icons` of the entry's more-games template (its
    /// prototype, not this page) on `Icon`, or nothing when there is none, and names the icon's node
    /// after it.
    void SetIcon(const std::string& iconName);
    void SetLabel(const std::string& text);
    void SetLink(const std::string& appId) { _appId = appId; }
    const std::string& Link() const { return _appId; }
    /// Bound to the item's touch: shows the app in the running build's store.
    void GoToStore();

  protected:
    void Start() override;

  private:
    NativePluginFactory plugins;
    INativePlugin* plugin = nullptr;
    std::string _appId;
};

}  // namespace ss

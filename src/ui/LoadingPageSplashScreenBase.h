#pragma once

#include "platform/core/Component.h"

namespace ss {

/// The loading page shown while the navigation controller cuts between pages.
class LoadingPageSplashScreenBase : public Component {
    SS_COMPONENT(LoadingPageSplashScreenBase)

    virtual void Init() = 0;
};

}  // namespace ss

/*
 * Picks the controller's default transition, or the button's own when LoadTypyDefault is off.
 */
#include "shell/UIButtonNavigationBase.h"

#include "shell/NavigationControllerBase.h"

namespace ss {

LoadPage UIButtonNavigationBase::TransitionKind() const {
    return LoadTypyDefault ? NavigationControllerBase::DefaultLoadType() : LoadTypy;
}

}  // namespace ss

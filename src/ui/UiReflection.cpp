/*
 * Passes the UI folder's type registration on to AppLocalizer.
 */
#include "ui/UiReflection.h"

#include "ui/AppLocalizer.h"

namespace ss {

void RegisterUiReflection() {
    AppLocalizer::RegisterType();
}

}  // namespace ss

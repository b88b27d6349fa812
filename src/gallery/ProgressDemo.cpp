/*
 * Steps a progress bar forward on a timer: Start draws its items, Update moves the fill on, and
 * both echo the position to the status label.
 */
#include "gallery/ProgressDemo.h"

#include "gallery/GalleryKit.h"
#include "platform/core/Time.h"
#include "platform/widgets/Label.h"
#include "ui/ProgressBar.h"

namespace ss {

void ProgressDemo::Start() {
    if (ProgressBar* b = bar.Get()) b->DrawProgressItems();
    Show();
}

void ProgressDemo::Update() {
    elapsed += Time::Delta();
    if (elapsed < stepSeconds) return;
    elapsed = 0;
    ProgressBar* b = bar.Get();
    if (!b) return;
    // With five items the step runs 0 to 5, then returns to 0.
    step = step >= b->ItemsCount ? 0 : step + 1;
    b->FillProgress(step);
    Show();
}

void ProgressDemo::Show() {
    const int count = bar ? bar->ItemsCount : 0;
    GalleryKit::Show(status, std::to_string(step) + " of " + std::to_string(count) + " steps");
}

}  // namespace ss

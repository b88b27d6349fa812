#pragma once
// A scene that shows the framework at work: two pages with a navigation button each, a button per popup
// kind on the first page, and a lockable button behind the hold-to-unlock banner. Its status label
// ("Framework/Application/PageOne/Status") tells what happened last.

namespace ss {

class Engine;

/// Builds the scene under a root "Framework" and starts the navigation controller on its first page.
void BuildFrameworkDemoScene(Engine& engine);

}  // namespace ss

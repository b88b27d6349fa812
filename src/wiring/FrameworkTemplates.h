#pragma once
// The framework's templates, built in code from the Ui atlas: the text, picture, input and
// template-built picture popups (plain and on top), the hold-to-unlock banner, the splash page and the
// loading page. Each template lives for the whole run.

namespace ss {

class EntryPointBase;
class ObjectTemplate;

class FrameworkTemplates {
  public:
    static const ObjectTemplate& TextPopUp();
    static const ObjectTemplate& ImagePopUp();
    /// The picture popup for full-screen posters: its buttons lie on the picture's bottom band instead
    /// of under it, so a picture that fills the screen keeps them on the screen; no cross.
    static const ObjectTemplate& PosterPopUp();
    static const ObjectTemplate& InputPopUp();
    static const ObjectTemplate& SimpleImagePopUp();
    /// The template-built picture popup's layout with the kind that, once created, takes the next free
    /// panel depth and so shows above every panel present (the plain one keeps its depth, 20).
    static const ObjectTemplate& TilebayPopUp();
    static const ObjectTemplate& ChildLockBanner();
    static const ObjectTemplate& SplashScreen();
    static const ObjectTemplate& LoadingPage();

    /// Fills the entry's template slots with these templates: text, picture and input popups, the
    /// hold-to-unlock banner, the splash page and the loading page. A scene that wants another template in
    /// a slot sets it afterwards.
    static void FillEntry(EntryPointBase& entry);
};

}  // namespace ss

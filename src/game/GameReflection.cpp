/*
 * Gathers the reflection set-up of the game's components behind one function, which calls the
 * static RegisterType of each class in turn. The classes describe their own members, as GamePage
 * does in its RegisterType, so this code needs nothing from them but that one method.
 */
#include "game/GameReflection.h"

#include "game/ActivityButton.h"
#include "game/AnswerField.h"
#include "game/AnswerFlash.h"
#include "game/CheckBoxItem.h"
#include "game/ChildLock.h"
#include "game/ChildLockPressEdition.h"
#include "game/ChildPicker.h"
#include "game/ChildrenPage.h"
#include "game/ChoseProblemTypes.h"
#include "game/ControllButtons.h"
#include "game/Dialog.h"
#include "game/GameNotification.h"
#include "game/GamePage.h"
#include "game/Karaoke.h"
#include "game/Keyboard.h"
#include "game/KeyboardButton.h"
#include "game/KeyboardFocus.h"
#include "game/KeyboardInput.h"
#include "game/LevelSettings.h"
#include "game/MessageDialog.h"
#include "game/MoreGamesOpener.h"
#include "game/MovingPanel.h"
#include "game/NumberLabel.h"
#include "game/OnAppFocus.h"
#include "game/OutputController.h"
#include "game/OutputLine.h"
#include "game/PaintManager.h"
#include "game/Progressbar.h"
#include "game/ReportPage.h"
#include "game/Scaler.h"
#include "game/SoundController.h"
#include "game/StarSparkle.h"
#include "game/ToogleButton.h"
#include "game/ToonEffectController.h"
#include "game/TutorialController.h"
#include "game/scene/ModuleFinish.h"

namespace ss {

// Nothing here finds classes by itself: a new component needs its own call in this list, or its
// type is not registered by this function. The calls run in alphabetical order, except for
// ModuleFinish at the end, and share no data with each other.
void RegisterGameReflection() {
    ActivityButton::RegisterType();
    AnswerField::RegisterType();
    AnswerFlash::RegisterType();
    CheckBoxItem::RegisterType();
    // ChildCard has no include under its own name; its declaration arrives through one of the
    // headers above, as does that of ChildRow.
    ChildCard::RegisterType();
    ChildLock::RegisterType();
    ChildLockPressEdition::RegisterType();
    ChildRow::RegisterType();
    ChildrenPage::RegisterType();
    ChoseProblemTypes::RegisterType();
    ControllButtons::RegisterType();
    Dialog::RegisterType();
    GameNotification::RegisterType();
    GamePage::RegisterType();
    Karaoke::RegisterType();
    Keyboard::RegisterType();
    KeyboardButton::RegisterType();
    KeyboardFocus::RegisterType();
    KeyboardInput::RegisterType();
    LevelSettings::RegisterType();
    MessageDialog::RegisterType();
    MoreGamesOpener::RegisterType();
    MovingPanel::RegisterType();
    NumberLabel::RegisterType();
    OnAppFocus::RegisterType();
    OutputController::RegisterType();
    OutputLine::RegisterType();
    PaintManager::RegisterType();
    Progressbar::RegisterType();
    ReportPage::RegisterType();
    // Scaler sits in the nested namespace game, unlike its neighbours, so it has to be qualified.
    game::Scaler::RegisterType();
    SoundController::RegisterType();
    StarSparkle::RegisterType();
    ToogleButton::RegisterType();
    ToonEffectController::RegisterType();
    TutorialController::RegisterType();
    ModuleFinish::RegisterType();
}

}  // namespace ss

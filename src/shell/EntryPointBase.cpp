/*
 * Defines the application's shared static slots and runs the pending return-from-store callback
 * once focus comes back. The focus handler starts a routine only while a callback is set, and that
 * routine waits for the end of the frame before running it.
 */
#include "shell/EntryPointBase.h"

#include "platform/core/Node.h"

namespace ss {

Handle<EntryPointBase> EntryPointBase::Current;
OptionsProviderBase* EntryPointBase::Options = nullptr;
std::shared_ptr<ResourcesLoaderBase> EntryPointBase::ResourcesLoader;
std::shared_ptr<NavigationControllerBase> EntryPointBase::NavigationController;
Handle<Node> EntryPointBase::Loading;
std::shared_ptr<MediaPlayerBase> EntryPointBase::MediaPlayer;

void EntryPointBase::ResetSlots() {
    Current.Reset();
    Options = nullptr;
    ResourcesLoader.reset();
    NavigationController.reset();
    Loading.Reset();
    MediaPlayer.reset();
}

void EntryPointBase::OnApplicationFocus(bool focused) {
    if (focused && ReturnFromStoreAction) StartRoutine(RunReturnFromStoreAction());
}

// Empties the slot before the call, so the action may set a new callback for a later focus.
Routine EntryPointBase::RunReturnFromStoreAction() {
    co_await EndOfFrame{};
    // Focus gained twice in one frame starts two of these; the first takes the callback.
    if (auto action = std::exchange(ReturnFromStoreAction, nullptr)) action();
}

}  // namespace ss

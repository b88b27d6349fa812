/*
 * Holds the application flags in one function-local static and serves them through static
 * accessors. The focus and pause setters store the new value first and then pass it to the current
 * engine, if there is one, so a component that asks during its notice already reads the new state.
 * Opening an address runs a syntax check, then the installed opener or else the desktop one; a
 * failure at either stage raises the same event.
 */
#include "platform/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

extern char** environ;

namespace ss {
namespace {

struct State {
    bool quit = false;
    bool focused = true;
    bool paused = false;
    bool playing = true;
    int targetFrameRate = 60;
    Application::UrlOpener opener;
};

State& S() {
    static State state;
    return state;
}

bool IsWebAddress(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (!startsWithNoCase("http://") && !startsWithNoCase("https://")) return false;
    // The cast keeps UTF-8 bytes above 0x7f from comparing as negative where char is signed, which
    // would refuse them as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

#ifdef __EMSCRIPTEN__
bool OpenWithDesktop(const std::string& url) {
    // In a page the address opens in a new tab that cannot reach back into the game's page (so the
    // browser hands back no window to check).
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return true;
}
#else
bool OpenWithDesktop(const std::string& url) {
    // Openers started earlier are reaped here once they have finished, so none lingers as a zombie.
    static std::vector<pid_t> running;
    // With WNOHANG, waitpid returns 0 while the child still runs; a finished child gives its pid
    // and an error gives -1, and both drop the entry.
    std::erase_if(running, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
    // xdg-open gets the address as its one argument; no shell ever sees it.
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // A zero result means the process was started, not that a page was shown.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Error("Application.OpenUrl: no opener for " + url);
        return false;
    }
    running.push_back(pid);
    return true;
}
#endif

}  // namespace

void Application::Quit() {
    S().quit = true;
}
bool Application::QuitRequested() {
    return S().quit;
}
bool Application::IsFocused() {
    return S().focused;
}
bool Application::IsPaused() {
    return S().paused;
}

void Application::SetFocus(bool focused) {
    S().focused = focused;
    if (Engine* e = Engine::Current()) e->SendApplicationFocus(focused);
}

void Application::SetPause(bool paused) {
    S().paused = paused;
    if (Engine* e = Engine::Current()) e->SendApplicationPause(paused);
}

int Application::TargetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
bool Application::IsPlaying() {
    return S().playing;
}
void Application::SetPlaying(bool playing) {
    S().playing = playing;
}

bool Application::OpenUrl(std::string_view url) {
    const std::string address(url);
    if (!IsWebAddress(url)) {
        Log::Error("Application.OpenUrl: refused to open '" + address + "': not an http or https address");
        UrlNotOpened().Invoke(address);
        return false;
    }
    const bool opened = S().opener ? S().opener(address) : OpenWithDesktop(address);
    if (!opened) UrlNotOpened().Invoke(address);
    return opened;
}

Event<const std::string&>& Application::UrlNotOpened() {
    static Event<const std::string&> event;
    return event;
}

void Application::SetUrlOpener(UrlOpener opener) {
    S().opener = std::move(opener);
}

// The opener is carried across the reset, and listeners of UrlNotOpened stay too, because that
// event lives outside State.
void Application::Reset() {
    UrlOpener keep = std::move(S().opener);
    S() = State{};
    S().opener = std::move(keep);
}

}  // namespace ss

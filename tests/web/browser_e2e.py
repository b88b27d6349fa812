#!/usr/bin/env python3
"""The browser build played in Debian's Chromium, headless, over the DevTools protocol.

  tests/web/browser_e2e.py [--web build/web] [--native build/asan/starsums] [--shots DIR]

The game's own automation scripts (tests/e2e) run inside the page, passed in its address; touches, the
mouse and keys come through the protocol as a browser's own input; progress must be there after a reload
and the game must play on when the page may not store anything. Screenshots of the page are compared with
the native game's (same seed, same size) within a small tolerance. Exits non-zero on the first failure
of any check, after running the others."""

import argparse
import functools
import http.server
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GAME = "Game/Application/GamePage"


class Server:
    """build/web on 127.0.0.1 (a free port), and the e2e scripts under /e2e/."""

    def __init__(self, folder):
        e2e = os.path.join(ROOT, "tests", "e2e")

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript",
                              ".data": "application/octet-stream", ".webmanifest": "application/manifest+json"}

            def translate_path(self, path):
                if path.startswith("/e2e/"):
                    return os.path.join(e2e, os.path.basename(path.split("?")[0]))
                return super().translate_path(path)

            def end_headers(self):
                self.send_header("Cache-Control", "no-cache")
                super().end_headers()

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def url(self, query=""):
        return f"http://127.0.0.1:{self.port}/index.html{query}"


class Checks:
    def __init__(self):
        self.failed = []

    def run(self, name, function):
        start = time.time()
        try:
            function()
            print(f"ok    {name} ({time.time() - start:.1f} s)", flush=True)
        except Exception as error:  # every check runs; each failure is reported
            self.failed.append(name)
            print(f"FAIL  {name}: {error}", flush=True)


def open_game(browser, server, query="?sw=off&seed=1"):
    clear_storage(browser, server)
    browser.navigate(server.url(query))
    browser.wait_for("window.starsumsStarted !== undefined && window.Module && Module.calledRun", 60)


def line(browser, text):
    """One automation line in the running page; its output, or an error when it failed."""
    result = browser.evaluate(f"starsumsRunLine({json.dumps(text)})")
    status, _, output = result.partition("\n")
    if status != "ok":
        raise AssertionError(f"'{text}': {output.strip()}")
    return output


def until(browser, text, timeout=10.0):
    """Repeats an expect line while the page plays on its own clock, until it holds."""
    deadline = time.time() + timeout
    while True:
        result = browser.evaluate(f"starsumsRunLine({json.dumps(text)})")
        if result.startswith("ok"):
            return
        if time.time() > deadline:
            raise AssertionError(f"'{text}' did not come true within {timeout} s: {result.strip()}")
        time.sleep(0.1)


def node_point(browser, path):
    """Where the node is on the page, in CSS pixels (the game's touch point, scaled by the pixel ratio)."""
    dump = json.loads(line(browser, "dump -"))
    found = find(dump, path.split("/"))
    if not found:
        raise AssertionError(f"no node {path}")
    if "screenRect" not in found:
        raise AssertionError(f"{path} is no widget on screen")
    left, top, right, bottom = found["screenRect"]
    ratio = browser.evaluate("Module.canvas.width / Module.canvas.getBoundingClientRect().width")
    return (left + right) / 2 / ratio, (top + bottom) / 2 / ratio


def find(tree, names):
    """The node at `names` under the dump's roots ("nodes") or a node's children."""
    nodes = tree.get("nodes", tree.get("children", []))
    for node in nodes:
        if node.get("name") == names[0]:
            return node if len(names) == 1 else find(node, names[1:])
    return None


def clear_storage(browser, server):
    """A first visit: nothing stored by earlier checks (a native scripted run starts from fresh progress)."""
    browser.call("Storage.clearDataForOrigin", origin=f"http://127.0.0.1:{server.port}",
                 storageTypes="indexeddb,local_storage,service_workers,cache_storage")


def run_script(browser, server, name, query="?sw=off&seed=1", fresh=True):
    if fresh:
        clear_storage(browser, server)
    browser.navigate(server.url(f"{query}&script=/e2e/{name}"))
    state = browser.wait_for("window.starsumsScript && window.starsumsScript.done && window.starsumsScript", 120)
    if not state["ok"]:
        raise AssertionError(f"{name}: {state['output'].strip()[-600:]}")
    return state


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--native", default=os.path.join(ROOT, "build", "asan", "starsums"))
    parser.add_argument("--shots", default=None)
    args = parser.parse_args()
    shots = args.shots or tempfile.mkdtemp(prefix="starsums-web-shots-")
    os.makedirs(shots, exist_ok=True)
    server = Server(args.web)
    checks = Checks()
    browser = cdp.Browser(1280, 800)
    try:
        # The native game's own scripts, run inside the page.
        # (scripts that need a build linking to a store, "# pages:", or other options are left to the native run)
        for name in ("first_screen.script", "game_correct_answer.script", "game_wrong_answer.script",
                     "wrong_answers_flash_every_time.script"):
            checks.run(f"script {name}", lambda name=name: run_script(browser, server, name))

        def progress_after_reload():
            run_script(browser, server, "progress_first_run.script")
            browser.wait_for("window.starsumsSaved > 0", 10)
            run_script(browser, server, "progress_second_run.next", fresh=False)
        checks.run("progress is there after a reload", progress_after_reload)

        def language_on_demand():
            run_script(browser, server, "parents_language.script")
            fetched = browser.evaluate("performance.getEntriesByType('resource').map(e => e.name.split('/').pop())")
            if "lang-de.data" not in fetched:
                raise AssertionError(f"German was played without its package being fetched: {fetched}")
            browser.wait_for("window.starsumsSaved > 0", 10)
            run_script(browser, server, "parents_language_again.next", fresh=False)
            first = browser.evaluate("performance.getEntriesByType('resource').map(e => e.name.split('/').pop())")
            if first.index("lang-de.js") > first.index("starsums.js"):
                raise AssertionError(f"the chosen language came after the game started: {first}")
        checks.run("a further language is fetched when chosen, and first on the next visit", language_on_demand)

        def counted_text_in_polish():
            # The page's language is Polish; its plural forms come from the rules the content build wrote.
            added = browser.call("Page.addScriptToEvaluateOnNewDocument", source=(
                "Object.defineProperty(navigator, 'language', {get: () => 'pl-PL'});"
                "Object.defineProperty(navigator, 'languages', {get: () => ['pl-PL']});"))
            try:
                run_script(browser, server, "counted_text_polish.script")
            finally:
                browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=added["identifier"])
                browser.navigate("about:blank")
        checks.run("a counted text in Polish takes the form Polish's plural rules choose", counted_text_in_polish)

        def touch_play():
            open_game(browser, server)
            until(browser, f"expect {GAME} GamePage.currentActivity none")
            browser.tap(*node_point(browser, f"{GAME}/Controls/Play"))
            until(browser, f"expect {GAME} GamePage.currentActivity PlayMode")
            time.sleep(1.6)  # the task is spoken and shown
            # A wrong answer (Enter with nothing typed) flashes the answer box.
            enter = node_point(browser, f"{GAME}/Field/Keypad/Key_Enter")
            browser.tap(*enter)
            until(browser, f"expect {GAME}/Field/AnswerBox AnswerFlash.enabled true", 3)
            line(browser, f"expect {GAME} GamePage.counter 0")
            time.sleep(1.2)
            answer = next(n for n in range(0, 41)
                          if browser.evaluate(f"starsumsRunLine('expect {GAME} GamePage.answer {n}')").startswith("ok"))
            for digit in str(answer):
                browser.tap(*node_point(browser, f"{GAME}/Field/Keypad/Key_{digit}"))
                time.sleep(0.1)
            browser.tap(*enter)
            until(browser, f"expect {GAME}/Stars/Star0 SpriteWidget.spriteName star_full", 3)
            line(browser, f"expect {GAME} GamePage.counter 1")
            browser.screenshot(os.path.join(shots, "web-touch-star.png"))
        checks.run("touch: a wrong answer flashes, a right one lights a star", touch_play)

        def back_key_and_gates():
            open_game(browser, server)
            until(browser, f"expect {GAME} GamePage.currentActivity none")
            # The held gear: a tap opens nothing, a finger held on it opens the menu.
            gear = node_point(browser, f"{GAME}/Controls/Settings")
            browser.tap(*gear)
            time.sleep(0.5)
            line(browser, f"expect {GAME}/Controls ControllButtons.inMenu false")
            browser.touch([gear], "touchStart")
            time.sleep(2.7)
            browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
            until(browser, f"expect {GAME}/Controls ControllButtons.inMenu true", 3)
            # A dialog over the menu, opened by touch; the browser's Escape key (the back key) closes it,
            # and a second press closes the menu.
            time.sleep(0.5)
            browser.tap(*node_point(browser, f"{GAME}/Controls/Menu/Range"))
            until(browser, f"expect {GAME}/Dialogs/RangeDialog activeSelf true", 3)
            browser.key("Escape", "Escape", 27)
            until(browser, f"expect {GAME}/Dialogs/RangeDialog activeSelf false", 3)
            line(browser, f"expect {GAME}/Controls ControllButtons.inMenu true")
            browser.key("Escape", "Escape", 27)
            until(browser, f"expect {GAME}/Controls ControllButtons.inMenu false", 3)
            # The parents' page behind the held gear, by touch.
            browser.touch([gear], "touchStart")
            time.sleep(2.7)
            browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
            until(browser, f"expect {GAME}/Controls ControllButtons.inMenu true", 3)
            time.sleep(0.5)
            browser.tap(*node_point(browser, f"{GAME}/Controls/Menu/Parents"))
            until(browser, "expect Game/Application/ParentsPage activeInHierarchy true", 3)
            browser.screenshot(os.path.join(shots, "web-parents-page.png"))
        checks.run("touch: the held gear opens the menu, the back key closes a dialog, the parents' page opens", back_key_and_gates)

        def hidden_tab_pauses():
            run_script(browser, server, "first_screen.script")
            for text in (f"tap {GAME}/Controls/Play", "wait 1.5", "key Return",
                         f"expect {GAME}/Field/AnswerBox AnswerFlash.enabled true"):
                line(browser, text)

            def visibility(hidden):
                browser.evaluate(f"""Object.defineProperty(document, 'hidden', {{configurable: true, get: () => {str(hidden).lower()}}});
                    Object.defineProperty(document, 'visibilityState', {{configurable: true, get: () => '{'hidden' if hidden else 'visible'}'}});
                    document.dispatchEvent(new Event('visibilitychange'));""")
            visibility(True)
            line(browser, "wait 1.5")  # a hidden tab: the game's clock stands, the flash stays
            line(browser, f"expect {GAME}/Field/AnswerBox AnswerFlash.enabled true")
            visibility(False)
            line(browser, "wait 1.5")
            line(browser, f"expect {GAME}/Field/AnswerBox AnswerFlash.enabled false")
        checks.run("a hidden tab pauses the game, shown again it goes on", hidden_tab_pauses)

        def storage_refused():
            browser.call("Page.addScriptToEvaluateOnNewDocument", source=(
                "Object.defineProperty(window, 'indexedDB', {get() { throw new DOMException('refused', 'SecurityError'); }});"))
            try:
                run_script(browser, server, "game_correct_answer.script")
                shown = browser.evaluate("getComputedStyle(document.getElementById('notice')).display")
                if shown != "block":
                    raise AssertionError("the page did not say that progress will not be kept")
            finally:
                browser.navigate("about:blank")
        checks.run("storage refused: the page says so once and the game plays on", storage_refused)

        def screenshots_match_native():
            state = run_script(browser, server, "game_correct_answer.script")
            native = os.path.join(shots, "native")
            os.makedirs(native, exist_ok=True)
            subprocess.run([args.native, "--headless", "--script", os.path.join(ROOT, "tests", "e2e", "game_correct_answer.script"),
                            "--shots", native], check=True, capture_output=True, timeout=120)
            for name in ("main_screen.png", "next_task.png"):
                web = os.path.join(shots, "web-" + name)
                with open(web, "wb") as f:
                    import base64
                    f.write(base64.b64decode(browser.evaluate(f"starsumsReadFile('{name}')")))
                compare = subprocess.run(["compare", "-metric", "AE", "-fuzz", "6%", web, os.path.join(native, name), "null:"],
                                         capture_output=True, text=True)
                differing = float(compare.stderr.split()[0])
                share = differing / (1280 * 800)
                print(f"      {name}: {share:.4%} of pixels differ beyond 6% from the native frame")
                if share > 0.01:
                    raise AssertionError(f"{name}: {share:.2%} of pixels differ from the native screenshot")
            del state
        checks.run("screenshots match the native game's", screenshots_match_native)
    finally:
        browser.close()

    # The page at phone and tablet sizes, for looking at.
    for (w, h, scale, name) in ((390, 844, 3.0, "phone-390x844"), (1024, 768, 1.0, "tablet-1024x768")):
        def look(w=w, h=h, scale=scale, name=name):
            b = cdp.Browser(w, h, scale, mobile=scale > 1)
            try:
                open_game(b, server)
                until(b, f"expect {GAME} GamePage.currentActivity none")
                time.sleep(0.5)
                b.screenshot(os.path.join(shots, f"web-{name}-main.png"))
                b.tap(*node_point(b, f"{GAME}/Controls/Play"))
                until(b, f"expect {GAME} GamePage.currentActivity PlayMode")
                time.sleep(1.6)
                b.screenshot(os.path.join(shots, f"web-{name}-task.png"))
                if scale > 1:
                    # The canvas follows the page and its pixel ratio (within the pixel budget): turned
                    # to landscape, the drawing size turns with it.
                    size = b.evaluate("[Module.canvas.width, Module.canvas.height]")
                    if size != [1032, 2233]:
                        raise AssertionError(f"the canvas draws at {size} on a 390x844 page at ratio 3")
                    b.set_size(h, w, scale, mobile=True)
                    b.wait_for("Module.canvas.width === 2233 && Module.canvas.height === 1032", 5)
                    time.sleep(0.5)
                    b.screenshot(os.path.join(shots, f"web-{name}-turned.png"))
            finally:
                b.close()
        checks.run(f"the page at {name} plays", look)

    print(f"screenshots in {shots}")
    if checks.failed:
        print(f"{len(checks.failed)} browser check(s) failed: {', '.join(checks.failed)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Figures of the browser build (build/web), in headless Chromium on 127.0.0.1:
  1. the download of a first visit in English and of each further language, compressed (gzip -9 and
     brotli, as a static server would send them);
  2. time from navigation to the first drawn main screen, with an empty cache and from the service
     worker's cache (medians of RUNS fresh browsers);
  3. frame times (step and draw) of the game page during a task and of the celebration;
  4. the WebAssembly memory after a round of ten tasks.
Usage: scripts/web-measure.py [RUNS]   (default 5)"""

import gzip
import json
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import browser_e2e as e2e  # noqa: E402
import cdp  # noqa: E402

WEB = os.path.join(ROOT, "build", "web")


def further_languages():
    """The codes of every language the game ships but English: each has a package that a first visit
    does not fetch."""
    with open(os.path.join(ROOT, "assets", "Languages.json"), encoding="utf-8") as f:
        return [entry["code"] for entry in json.load(f) if entry["code"] != "en"]


GAME = "Game/Application/GamePage"


def compressed(names):
    raw = gz = br = 0
    for name in names:
        data = open(os.path.join(WEB, name), "rb").read()
        raw += len(data)
        gz += len(gzip.compress(data, 9))
        br += len(subprocess.run(["brotli", "-c", "-q", "11"], input=data, capture_output=True, check=True).stdout)
    return raw, gz, br


def mb(n):
    return f"{n / 1e6:.2f} MB"


def first_frame(server, runs):
    cold, warm = [], []
    for _ in range(runs):
        b = cdp.Browser(1280, 800)
        try:
            b.call("Network.enable")
            b.call("Network.setCacheDisabled", cacheDisabled=True)  # only the worker's cache counts
            b.navigate(server.url("?seed=1"))
            cold.append(b.wait_for("window.Module && Module.starsumsFirstFrame", 30))
            b.wait_for("navigator.serviceWorker.controller !== null || (navigator.serviceWorker.ready.then(() => 0), false)", 30)
            b.evaluate("navigator.serviceWorker.ready.then(() => true)", await_promise=True)
            time.sleep(0.5)
            b.navigate(server.url("?seed=1"))
            time.sleep(0.2)
            warm.append(b.wait_for("window.Module && Module.starsumsFirstFrame", 30))
            controlled = b.evaluate("navigator.serviceWorker.controller !== null")
            if not controlled:
                raise RuntimeError("the second visit was not served by the service worker")
        finally:
            b.close()
    return statistics.median(cold), statistics.median(warm)


def frame_stats(times):
    values = sorted(float(t) for t in times.split())
    if not values:
        return "no frames"
    p95 = values[min(len(values) - 1, int(0.95 * len(values)))]
    return f"mean {statistics.mean(values):.2f} ms, p95 {p95:.2f} ms, max {values[-1]:.2f} ms over {len(values)} frames"


def frames_and_heap(server):
    b = cdp.Browser(1280, 800)
    try:
        e2e.clear_storage(b, server)
        # A task on screen: the voice speaks and its words light up; the caret blinks.
        b.navigate(server.url("?sw=off&seed=1&script=/e2e/first_screen.script"))
        b.wait_for("window.starsumsScript && window.starsumsScript.done", 60)
        for text in ("tap " + GAME + "/Controls/Play", "wait 0.5"):
            e2e.line(b, text)
        b.evaluate("Module.ccall('starsums_frame_times', 'string', ['number'], [1])")
        e2e.line(b, "wait 3")
        game = frame_stats(b.evaluate("Module.ccall('starsums_frame_times', 'string', ['number'], [1])"))
        # A round of ten tasks and its celebration (the script types each task's answer), from a fresh start.
        lines = open(os.path.join(ROOT, "tests", "e2e", "celebration_full_pass.script")).read().splitlines()
        e2e.clear_storage(b, server)
        b.navigate(server.url("?sw=off&seed=1&script=/e2e/first_screen.script"))
        b.wait_for("window.starsumsScript && window.starsumsScript.done", 60)
        celebration = None
        start = next(i for i, t in enumerate(lines) if "CelebrationEffects activeInHierarchy true" in t) - 1
        end = next(i for i, t in enumerate(lines) if t.startswith("screenshot celebration_later"))
        for i, text in enumerate(lines):
            if i == start:  # the frames that start the celebration, then its first second
                b.evaluate("Module.ccall('starsums_frame_times', 'string', ['number'], [1])")
            e2e.line(b, text)
            if i == end:
                celebration = frame_stats(b.evaluate("Module.ccall('starsums_frame_times', 'string', ['number'], [1])"))
        heap = b.evaluate("Module.HEAP8.length")
        return game, celebration, heap
    finally:
        b.close()


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    core = ["index.html", "starsums.js", "starsums.wasm", "content.js", "content.data", "manifest.webmanifest",
            "service-worker.js", "icons/starsums-192.png"]
    raw, gz, br = compressed(core)
    print(f"first visit in English: {mb(raw)} raw, {mb(gz)} gzip -9, {mb(br)} brotli ({', '.join(core)})")
    for name in ("starsums.wasm", "content.data"):
        r, g, b = compressed([name])
        print(f"  {name}: {mb(r)} raw, {mb(g)} gzip, {mb(b)} brotli")
    for code in further_languages():
        raw, gz, br = compressed([f"lang-{code}.js", f"lang-{code}.data"])
        print(f"further language {code}: {mb(raw)} raw, {mb(gz)} gzip -9, {mb(br)} brotli")
    server = e2e.Server(WEB)
    cold, warm = first_frame(server, runs)
    print(f"navigation to the first drawn main screen (median of {runs}): {cold:.0f} ms with an empty cache, "
          f"{warm:.0f} ms from the service worker's cache")
    game, celebration, heap = frames_and_heap(server)
    print(f"game page frames during a task: {game}")
    print(f"celebration frames: {celebration}")
    print(f"WebAssembly memory after a round of ten tasks: {mb(heap)}")


if __name__ == "__main__":
    main()

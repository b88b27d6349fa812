#!/usr/bin/env python3
"""Times the quit: from the moment the window's close button is pressed (the automation's "quit") to the
end of the process, in a real window with SDL's disk audio driver (sound written to a file, as a card
would play it), in several states of a game.

    scripts/measure-quit.py EXE [--runs N] [--display :NN]

Needs an X display (Xvfb). Prints one line per state with the times of its runs in milliseconds."""
import argparse
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

PAGE = "Game/Application/GamePage"


class Game:
    def __init__(self, exe, prefs, folder, display):
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="disk", SDL_RENDER_DRIVER="software",
                   SDL_DISKAUDIOFILE=os.path.join(folder, "sound.raw"), ASAN_OPTIONS="detect_leaks=0")
        self.folder = folder
        self.proc = subprocess.Popen([exe, "--script", "-", "--prefs", prefs], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
        self.dumps = 0
        self.send("focus on")

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def sync(self):
        """Waits until every line sent so far has run (a dump answers with a line of its own)."""
        self.dumps += 1
        path = os.path.join(self.folder, f"scene{self.dumps}.json")
        self.send(f"dump {path}")
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("the game ended early")
            if line.startswith("dump "):
                return path

    def answer(self):
        with open(self.sync()) as f:
            scene = json.load(f)
        stack = list(scene["nodes"])
        while stack:
            node = stack.pop()
            if node["path"] == PAGE:
                for c in node["components"]:
                    if c["type"] == "GamePage":
                        return c["fields"]["answer"]
            stack.extend(node["children"])
        raise RuntimeError("no game page")

    def solve(self):
        for digit in str(self.answer()):
            self.send(f"key {digit}")
        self.send("key Return")

    def quit(self):
        """Milliseconds from the quit to the end of the process."""
        self.send("quit")
        while True:
            line = self.proc.stdout.readline()
            if not line or line.strip() == "quit":
                break
        start = time.monotonic()
        self.proc.stdin.close()
        self.proc.wait()
        return (time.monotonic() - start) * 1000


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--display", default=os.environ.get("DISPLAY", ":0"))
    args = parser.parse_args()

    def play(game, tasks):
        game.send(f"tap {PAGE}/Controls/Play")
        for _ in range(tasks):
            game.send("wait 1.3")
            game.solve()
            game.send("wait 1.2")

    states = {
        "main screen, idle": lambda g: g.send("wait 1"),
        "main screen after a game of 9 tasks": lambda g: (play(g, 9), g.send(f"tap {PAGE}/Controls/Exit"),
                                                          g.send("wait 0.5")),
        "during a task's voice": lambda g: (g.send(f"tap {PAGE}/Controls/Play"), g.send("wait 2.2")),
        "right after an answer": lambda g: (g.send(f"tap {PAGE}/Controls/Play"), g.send("wait 1.3"), g.solve()),
        "during the celebration": lambda g: (play(g, 9), g.send("wait 1.3"), g.solve(), g.send("wait 0.8")),
        "with the parents' question open": lambda g: (g.send(f"tap {PAGE}/Controls/RateUs"), g.send("wait 1")),
    }
    for name, reach in states.items():
        times = []
        for run in range(args.runs):
            with tempfile.TemporaryDirectory() as folder:
                prefs = os.path.join(folder, "prefs.sqlite")
                if "celebration" in name:
                    # The celebration plays once the whole database has been played through.
                    db = sqlite3.connect(prefs)
                    db.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
                               "CHECK (kind IN ('int', 'float', 'string')), value NOT NULL)")
                    db.executemany("INSERT INTO preferences VALUES (?, ?, ?)",
                                   [("GameCompletedNameType", "string", "Boolean"),
                                    ("GameCompletedNameValue", "int", 1)])
                    db.commit()
                    db.close()
                game = Game(args.exe, prefs, folder, args.display)
                game.send("wait 1")
                reach(game)
                game.sync()
                times.append(game.quit())
        print(f"{name}: " + ", ".join(f"{t:.0f}" for t in times) + " ms")
    return 0


if __name__ == "__main__":
    sys.exit(main())

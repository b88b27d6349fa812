#!/usr/bin/env python3
"""Fills an answer history with a made-up week of play, for screenshots and for trying the report.

    scripts/history-fixture.py HISTORY_FILE [--days 7] [--seed 7]

The file must exist and carry the game's schema: let the game make it first (run it with --prefs FILE
and open the report page, or answer a task; the history is FILE with its extension replaced by
.history.sqlite). scripts/report-screenshot.sh does all of this. Every answer is one row, as the game
writes them; missing-addend sums go wrong more often than the rest, so the report has something to say.
"""
import argparse
import datetime
import random
import sqlite3
import sys

FORMS = {
    "X1PLUSX2Type": (0.92, lambda a, b: a + b),
    "X1MINUSX2Type": (0.85, lambda a, b: a - b),
    "X1PLUSQUESTIONType": (0.45, lambda a, b: b - a),
    "QUESTIONPLUSX1Type": (0.7, lambda a, b: b - a),
    "X1MINUSQUESTIONType": (0.8, lambda a, b: a - b),
    "QUESTIONMINUSX1Type": (0.75, lambda a, b: a + b),
}


def numbers(form, rng, top):
    small, large = sorted(rng.sample(range(2, top + 1), 2))
    if form in ("X1PLUSX2Type",):
        return small, rng.randint(2, max(2, top - small))
    if form in ("X1PLUSQUESTIONType", "QUESTIONPLUSX1Type"):
        return small, large
    if form == "QUESTIONMINUSX1Type":
        return small, rng.randint(1, max(1, top - small))
    return large, small


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("history")
    parser.add_argument("--days", type=int, default=7)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    db = sqlite3.connect(args.history)
    if db.execute("PRAGMA user_version").fetchone()[0] != 1:
        sys.exit(f"{args.history}: not an answer history of schema 1 (let the game make it first)")
    today = datetime.datetime.now().replace(hour=17, minute=0, second=0, microsecond=0)
    epoch = datetime.date(1970, 1, 1).toordinal()
    rows = []
    for back in range(args.days - 1, -1, -1):
        day = today - datetime.timedelta(days=back)
        if back == 0:
            day = min(day, datetime.datetime.now() - datetime.timedelta(minutes=30))
        moment = day
        for _ in range(rng.randint(14, 30)):
            form = rng.choice(list(FORMS))
            share, solve = FORMS[form]
            top = 10 if back > 2 else 15
            task_id = rng.randint(0, 9)
            x1, x2 = numbers(form, rng, top)
            answer = solve(x1, x2)
            tries = 0
            while True:
                tries += 1
                right = rng.random() < share or tries > 3
                typed = str(answer) if right else rng.choice(["", str(answer + 1), str(max(0, answer - 2))])
                seconds = round(rng.uniform(2.0, 9.0) * (1.6 if form == "X1PLUSQUESTIONType" else 1.0), 2)
                moment += datetime.timedelta(seconds=seconds + 1)
                local_day = moment.date().toordinal() - epoch
                rows.append((int(moment.timestamp() * 1000), local_day, form, task_id, x1, x2, top, typed,
                             answer, 1 if right else 0, seconds, 1 if rng.random() < 0.15 else 0,
                             1 if rng.random() < 0.25 else 0))
                if right:
                    break
    with db:
        db.executemany(
            "INSERT INTO answers (answered_at, local_day, form, task_id, x1, x2, max_number, typed, answer, "
            "correct, seconds, voice_replayed, counting_used) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)", rows)
    print(f"{args.history}: {len(rows)} answers over {args.days} days")


if __name__ == "__main__":
    main()

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints bitrava_editor_bench's figures (its JSON output) as a table, one row a text, with
each figure against its budget. Exits with status 3 when a budget is missed."""

import json
import re
import statistics
import sys

FRAME_MS = 1000 / 60
COMMAND_MS = 100
LONGEST_COMMAND_MS = 500
IDLE_PERCENT = 1.0

TEXTS = [
    "99,990 lines of 19 characters",
    '"abcdefghi " x 199,000',
    '"a\\t" x 250,000',
    "1,000,000 tabs",
    '"abcdefghi " x 99',
    '"a\\t" x 495',
    "990 tabs",
]

KEYS = [
    ("TypeAtStart", "key at the start"),
    ("TypeAtEnd", "key at the end"),
    ("BackspaceAtStart", "Backspace"),
    ("DeleteAtStart", "Delete"),
    ("RightAtStart", "Right"),
    ("LeftAtEnd", "Left"),
    ("DownAtStart", "Down"),
    ("PageDownAtStart", "Page Down"),
    ("PageUpAtEnd", "Page Up"),
    ("EndAtStart", "End"),
    ("HomeAtEnd", "Home"),
    ("UndoTypingAtStart", "undo of typing"),
    ("RedoTypingAtStart", "redo of typing"),
]
COMMANDS = [
    ("ZoomIn", "zoom step"),
    ("Restore", "restore"),
    ("UndoRestore", "undo of restore"),
    ("SelectAll", "select all"),
    ("CopyAll", "copy all"),
    ("PasteAll", "paste all"),
]

NAME = re.compile(r"^BM_(\w+)/text:(\d+)")


def main(path):
    times = {}
    idle = {}
    refused = set()
    with open(path) as source:
        runs = json.load(source)["benchmarks"]
    for run in runs:
        match = NAME.match(run["name"])
        if not match or run.get("run_type") != "iteration" or run.get("error_occurred"):
            continue
        bench, text = match.group(1), int(match.group(2))
        if "refused" in run.get("label", ""):
            refused.add(text)
        if bench == "Idle":
            idle.setdefault(text, []).append(float(run["cpu_percent"]))
        elif run["time_unit"] == "ms":
            times.setdefault((bench, text), []).append(float(run["real_time"]))

    missed = []

    def figure(bench, text, budget, unit="ms"):
        values = times.get((bench, text)) if unit == "ms" else idle.get(text)
        if not values:
            return "-"
        value = statistics.median(values)
        if value > budget:
            missed.append((bench, TEXTS[text], value, budget))
            return f"{value:.1f}!"
        return f"{value:.1f}"

    print(f"Budgets: a key {FRAME_MS:.1f} ms, a command {COMMAND_MS} ms, idle {IDLE_PERCENT} %"
          " of a core; ! marks a figure past its budget.")
    print("Keys (ms): " + ", ".join(f"{i + 1} {label}" for i, (_, label) in enumerate(KEYS)))
    for text, name in enumerate(TEXTS):
        note = " (refused, listing kept)" if text in refused else ""
        cells = [figure(bench, text, FRAME_MS) for bench, _ in KEYS]
        print(f"  {name}{note}: " + " | ".join(cells))
    print("Commands (ms): " + ", ".join(f"{i + 1} {label}" for i, (_, label) in
                                        enumerate(COMMANDS)) + "; idle (% of a core)")
    for text, name in enumerate(TEXTS):
        note = " (refused, listing kept)" if text in refused else ""
        cells = [figure(bench, text, COMMAND_MS) for bench, _ in COMMANDS]
        cells.append(figure("Idle", text, IDLE_PERCENT, unit="%"))
        print(f"  {name}{note}: " + " | ".join(cells))
    for bench, name, value, budget in missed:
        beyond = " and past half a second" if value > LONGEST_COMMAND_MS else ""
        print(f"missed: {bench} on {name}: {value:.1f} (budget {budget:g}){beyond}")
    return 3 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

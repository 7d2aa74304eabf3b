#!/usr/bin/env python3
"""Crash test of the whole game: runs the game headless (the autoplay's whole
route, or the menu claiming a daily reward first, see Slot) and SIGKILLs
it at random moments, again and again, in a few data directories side by side.
After every kill (and every run that ended on its own) the stored state is
read back with phonecase-prefs and checked:

  - the preference file reads (a kill leaves the old file or the new, whole);
  - the coin balance is one that whole steps could have left: the previous
    balance plus a sum of whole decorations' rewards (doubled or not), minus
    500 for each coin-locked item that was unlocked since, plus the daily
    reward that was claimed since; never a value in between;
  - coins are charged exactly when a coin-locked item unlocks: never one
    without the other;
  - the running total of daily rewards moves with the stored claim and by
    its amount: it never counts a claim that is not stored;
  - unlocks and flags that were set stay set; daily-reward claims never go
    backwards (the claim time and the running total only move forwards).

usage: crash_test.py [--build DIR] [--kills N] [--slots N] [--seed N]
"""
import argparse
import itertools
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
from datetime import datetime

from runs import finish, programs, read_prefs

# Amounts one completed decoration adds to the balance; a purchase of a
# coin-locked item (a key named ...CoinLock...) takes PRICE.
DECORATION = 200
DECORATION_AMOUNTS = [DECORATION, 2 * DECORATION]
PRICE = 500
# Daily rewards pay the amounts of the calendar's days (kAmounts in
# content/scenes/menu/DailyRewardsPanel.cpp), any day.
DAILY_REWARD_AMOUNTS = [50, 75, 100, 150, 200, 300, 500]
# Integer keys that a completed step may change in any direction; every
# other integer key is a flag or an unlock: once 1, it stays 1.
FREE_KEYS = {"CoinsEarned", "CaseSelect", "Sound", "Music", "Vibration", "LastReward", "DebugTime",
             "MY_REWARD_KEY"}
# A run claims at most one reward and decorates at most one case.
MAX_STEPS_BETWEEN_CHECKS = 3


def reachable_deltas():
    """What whole decorations can add between two checks."""
    deltas = {0}
    for n in range(1, MAX_STEPS_BETWEEN_CHECKS + 1):
        for combo in itertools.combinations_with_replacement(DECORATION_AMOUNTS, n):
            deltas.add(sum(combo))
    return deltas


def parse_o(text):
    """The round-trip date form: 2026-12-23T10:00:00.0000000+01:00."""
    if "." in text:
        head, rest = text.split(".", 1)
        digits = "".join(itertools.takewhile(str.isdigit, rest))
        text = head + "." + digits[:6].ljust(6, "0") + rest[len(digits):]
    return datetime.fromisoformat(text.replace("Z", "+00:00"))


# Two kinds of run take turns among the slots:
#  - "route": the autoplay from the first screen through a decoration and back
#    to the menu (consent, notice, settings, case choice, loading, adverts);
#    each run's seed picks its case, so the runs cover the whole catalogue;
#  - "calendar": the main menu driven through the automation interface on a
#    clock a day and an hour later each run, so that a daily reward is due:
#    claim it, close the panel, then the route from the menu through a
#    decoration and back, buying a coin-locked item on the way when the
#    balance pays for it. (The review card, which would take the presses, is
#    kept away; the route answers it itself.)
CALENDAR_SESSION = "\n".join([
    "review fail request", "step 30", "press ClaimBtn", "step 30", "press CloseRewardBtn", "step 10", "autoplay buy",
    "quit", ""])
CALENDAR_START = datetime(2026, 12, 1, 10, 0, 0)


def command(kind, args, directory, seed, run):
    # No frequency cap: kills land during adverts too.
    cmd = [args.game, "--headless", "--ads-cap", "0", "--screen", args.screen, "--data-dir", directory,
           "--seed", str(seed)]
    if kind == "route":
        return cmd + ["--autoplay"]
    clock = CALENDAR_START.timestamp() + run * 25 * 3600
    return cmd + ["--automation", "--scene", "MainMenu",
                  "--clock", datetime.fromtimestamp(clock).strftime("%Y-%m-%dT%H:%M:%S")]


def launch(kind, args, directory, seed, run):
    proc = subprocess.Popen(command(kind, args, directory, seed, run), stdin=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
    try:
        proc.stdin.write(CALENDAR_SESSION if kind == "calendar" else "")
        proc.stdin.close()
    except BrokenPipeError:
        pass
    return proc


class Slot:
    def __init__(self, index, root, args, rng):
        self.index = index
        self.kind = "route" if index % 2 == 0 else "calendar"
        self.dir = os.path.join(root, "slot%d" % index)
        os.makedirs(self.dir)
        self.args = args
        self.rng = rng
        self.state = {}
        self.proc = None
        self.deadline = 0.0
        self.started = 0.0
        self.runs = 0

    def start(self, run_seconds):
        self.proc = launch(self.kind, self.args, self.dir, self.rng.randrange(1 << 30), self.runs)
        self.runs += 1
        self.started = time.monotonic()
        # Some runs end on their own before their kill: their last writes are
        # checked too, and the next run starts from them.
        self.deadline = self.started + self.rng.uniform(0.05, 1.15 * run_seconds[self.kind])
        # Half the calendar runs are killed the moment their first write of
        # the run lands instead: the claim's, which a random moment rarely
        # hits, and which must carry the whole claim.
        self.kill_at_first_write = self.kind == "calendar" and self.rng.random() < 0.5
        self.file_before = file_id(os.path.join(self.dir, "prefs.txt"))

    def first_write_landed(self):
        """Watches the store's file (replaced whole at each save) until it
        changes, the run ends or its time is up; True when it changed."""
        path = os.path.join(self.dir, "prefs.txt")
        while self.proc.poll() is None and time.monotonic() < self.deadline + 5:
            if file_id(path) != self.file_before:
                return True
        return False


def file_id(path):
    try:
        st = os.stat(path)
        return st.st_ino, st.st_mtime_ns
    except FileNotFoundError:
        return None


def bought(old, new):
    """Coin-locked items unlocked since the last check."""
    return [k for k, v in new.items() if "CoinLock" in k and v == 1 and old.get(k) != 1]


def check(old, new, deltas):
    problems = []
    purchases = bought(old, new)
    claimed = new.get("LastRewardTime") != old.get("LastRewardTime")
    total_change = new.get("MY_REWARD_KEY", 0) - old.get("MY_REWARD_KEY", 0)
    if claimed and total_change not in DAILY_REWARD_AMOUNTS:
        problems.append("a claim was stored but the running total moved by %d" % total_change)
    if not claimed and total_change != 0:
        problems.append("the running total moved by %d without a stored claim" % total_change)
    balance_change = new.get("CoinsEarned", 0) - old.get("CoinsEarned", 0)
    decorations = balance_change + PRICE * len(purchases) - (total_change if claimed else 0)
    if decorations not in deltas:
        problems.append("balance went from %d to %d with %s and %s: no whole steps add up to that"
                        % (old.get("CoinsEarned", 0), new.get("CoinsEarned", 0),
                           "unlocks %s" % purchases if purchases else "nothing bought",
                           "a claim of %d" % total_change if claimed else "no claim"))
    for key, value in old.items():
        if isinstance(value, int) and key not in FREE_KEYS and value == 1 and new.get(key) != 1:
            problems.append("%s was set and now reads %r" % (key, new.get(key)))
    if new.get("MY_REWARD_KEY", 0) < old.get("MY_REWARD_KEY", 0):
        problems.append("the daily rewards' running total went down")
    if old.get("LastRewardTime"):
        if not new.get("LastRewardTime"):
            problems.append("the last daily-reward claim was forgotten")
        else:
            try:
                if parse_o(new["LastRewardTime"]) < parse_o(old["LastRewardTime"]):
                    problems.append("the last daily-reward claim moved back in time")
            except ValueError as e:
                problems.append("LastRewardTime does not read: %s" % e)
    return problems


def measure_runs(args, root, slots):
    """Whole runs, not killed, one per slot side by side: how long each kind
    lasts under the load of the test, and that it works."""
    procs = []
    begin = time.monotonic()
    for s in slots:
        d = os.path.join(root, "measure%d" % s.index)
        procs.append((s.kind, launch(s.kind, args, d, 1, 0), d))
    seconds = {}
    for kind, proc, d in procs:
        proc.wait()
        seconds[kind] = max(seconds.get(kind, 0), time.monotonic() - begin)
        values, error = read_prefs(args.prefs, d)
        if proc.returncode != 0 or error or values.get("CoinsEarned", 0) < DECORATION:
            sys.exit("crash test: an uninterrupted %s run failed (exit %d, %s)"
                     % (kind, proc.returncode, error or "balance %d" % values.get("CoinsEarned", 0)))
    return seconds


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default="build")
    p.add_argument("--kills", type=int, default=200)
    p.add_argument("--slots", type=int, default=4)
    p.add_argument("--seed", type=int, default=20261225)
    p.add_argument("--screen", default="270x480", help="a small screen keeps each run short")
    args = p.parse_args()
    args.game, args.prefs = programs(args.build, "crash test", "phonecase", "phonecase-prefs")

    rng = random.Random(args.seed)
    root = tempfile.mkdtemp(prefix="phonecase-crash-")
    deltas = reachable_deltas()
    begin = time.monotonic()
    slots = [Slot(i, root, args, random.Random(rng.random())) for i in range(args.slots)]
    run_seconds = measure_runs(args, root, slots)
    kills = finished = checks = claims = purchases = 0
    failures = []
    try:
        for s in slots:
            s.start(run_seconds)
        while kills < args.kills and not failures:
            time.sleep(0.005)
            for s in slots:
                landed = s.kill_at_first_write and s.first_write_landed()
                ended = not landed and s.proc.poll() is not None
                if not ended and not landed and not s.kill_at_first_write and time.monotonic() < s.deadline:
                    continue
                if ended:
                    finished += 1
                    if s.proc.returncode != 0:
                        failures.append("slot %d: an autoplay run ended with exit code %d"
                                        % (s.index, s.proc.returncode))
                else:
                    s.proc.send_signal(signal.SIGKILL)
                    s.proc.wait()
                    kills += 1
                values, error = read_prefs(args.prefs, s.dir)
                checks += 1
                if error:
                    failures.append("slot %d after %.2f s: the preference file does not read: %s"
                                    % (s.index, time.monotonic() - s.started, error))
                    break
                for problem in check(s.state, values, deltas):
                    failures.append("slot %d after %.2f s: %s" % (s.index, time.monotonic() - s.started, problem))
                if values.get("LastRewardTime") != s.state.get("LastRewardTime"):
                    claims += 1
                purchases += len(bought(s.state, values))
                s.state = values
                if any(n.startswith("prefs.txt.damaged-") for n in os.listdir(s.dir)):
                    failures.append("slot %d: a preference file was set aside as damaged" % s.index)
                if kills >= args.kills or failures:
                    break
                s.start(run_seconds)
    finally:
        for s in slots:
            if s.proc and s.proc.poll() is None:
                s.proc.kill()
                s.proc.wait()
    elapsed = time.monotonic() - begin
    balances = [s.state.get("CoinsEarned", 0) for s in slots]
    print("crash test: %d kills and %d runs that ended on their own in %d slots, %d checks, %.0f s "
          "(uninterrupted runs: %s); balances at the end: %s; %d daily-reward claims and %d purchases seen stored"
          % (kills, finished, len(slots), checks, elapsed,
             ", ".join("%s %.1f s" % kv for kv in sorted(run_seconds.items())), balances, claims, purchases))
    return finish("crash test", failures, root, "every state after a kill was whole and consistent")


if __name__ == "__main__":
    sys.exit(main())

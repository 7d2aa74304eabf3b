#!/usr/bin/env python3
"""Soak: many decorations in one game process, driven through the automation
interface. Between decorations the simulated ad networks alternate between
filling, not filling and failing, and the internet is switched off and on.

Checks: every decoration reaches its end and pays whole rewards; the balance
on disk at the end is exactly the sum of what was credited; the resident
memory after the 100th decoration is within 10 % of that after the 10th (so
nothing grows with each round).

usage: soak.py [--build DIR] [--rounds N] [--screen WxH]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

from runs import finish, programs, read_prefs

AD_MODES = ["fill", "nofill", "fail"]
DECORATION = 200
MEMORY_ROUNDS = (10, 100)


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class Game:
    def __init__(self, args, data):
        # No frequency cap: every round's adverts come, as the faults expect.
        cmd = [args.game, "--headless", "--automation", "--ads-cap", "0", "--screen", args.screen, "--data-dir", data]
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, bufsize=1)

    def ask(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise RuntimeError("the game ended while answering '%s' (exit code %s)" % (line, self.proc.poll()))
        return json.loads(answer)

    def close(self):
        try:
            self.ask("quit")
        except (RuntimeError, BrokenPipeError):
            pass
        self.proc.wait(timeout=60)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default="build")
    p.add_argument("--rounds", type=int, default=100)
    p.add_argument("--screen", default="270x480", help="a small screen keeps each round short")
    args = p.parse_args()
    args.game, args.prefs = programs(args.build, "soak", "phonecase", "phonecase-prefs")

    data = tempfile.mkdtemp(prefix="phonecase-soak-")
    game = Game(args, data)
    begin = time.monotonic()
    failures, memory, credited_total = [], {}, 0
    ads_in_build = True
    try:
        for n in range(1, args.rounds + 1):
            mode = AD_MODES[(n - 1) % len(AD_MODES)]
            answer = game.ask("ads " + mode)
            if not answer["ok"]:
                ads_in_build = False
            online = n % 2 == 1
            if not game.ask("reachability " + ("lan" if online else "none"))["ok"]:
                failures.append("round %d: reachability could not be set" % n)
            answer = game.ask("autoplay")
            if not answer["ok"]:
                failures.append("round %d: %s" % (n, answer["error"]))
                break
            r = answer["value"]
            credited_total += r["credited"]
            if not r["reachedEnd"] or not r["saved"]:
                failures.append("round %d (ads %s, %s): %s" % (n, mode, "online" if online else "offline",
                                                                r["failure"] or "did not reach the end"))
            elif r["credited"] not in (DECORATION, 2 * DECORATION):
                failures.append("round %d: credited %d, not a whole reward" % (n, r["credited"]))
            if n % 10 == 0 or n in MEMORY_ROUNDS:
                memory[n] = rss_kib(game.proc.pid)
                print("soak: %3d decorations, %6.0f s, resident %6.1f MiB, balance %d"
                      % (n, time.monotonic() - begin, memory[n] / 1024, r["balance"]), flush=True)
            if len(failures) > 5:
                break
    except RuntimeError as e:
        failures.append(str(e))
    finally:
        game.close()
    elapsed = time.monotonic() - begin

    stored, error = read_prefs(args.prefs, data)
    if error:
        failures.append("the preference file does not read: %s" % error)
    elif stored.get("CoinsEarned", 0) != credited_total:
        failures.append("the stored balance is %d, the rounds credited %d"
                        % (stored.get("CoinsEarned", 0), credited_total))
    first, last = MEMORY_ROUNDS
    if first in memory and last in memory:
        growth = (memory[last] - memory[first]) / memory[first]
        print("soak: resident memory after decoration %d: %.1f MiB, after %d: %.1f MiB (%+.1f %%)"
              % (first, memory[first] / 1024, last, memory[last] / 1024, 100 * growth))
        if abs(growth) > 0.10:
            failures.append("resident memory changed by %.1f %% between decorations %d and %d"
                            % (100 * growth, first, last))
    elif args.rounds >= last:
        failures.append("no memory figures: the soak stopped early")
    print("soak: %d rounds in %.0f s, %d coins credited in all%s"
          % (args.rounds, elapsed, credited_total, "" if ads_in_build else " (this build has no ad networks to set)"))
    return finish("soak", failures, data, "passed")


if __name__ == "__main__":
    sys.exit(main())

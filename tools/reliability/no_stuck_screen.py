#!/usr/bin/env python3
"""No stuck screen under any fault: the bot plays from the first screen through
a decoration and back to the menu with each way the ad networks can answer
(fill, no fill, fail, unreachable, answering late, answering only after the
longest wait the simulators know), offline and online. Each run is one game
driven through the automation interface; they run side by side.

usage: no_stuck_screen.py [--build DIR] [--jobs N] [--screen WxH]
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from runs import programs

CASES = 12  # the catalogue's cases; the game picks the seed's remainder

# (name, the ads command, the networks' answer delay in seconds)
AD_FAULTS = [
    ("fill", "ads fill", 0.5),
    ("no fill", "ads nofill", 0.5),
    ("fail", "ads fail", 0.5),
    ("unreachable", "ads unreachable", 0.5),
    ("late", "ads fill", 5),
    ("never", "ads fill", 60),  # longer than any screen waits
]

# Adverts on the filling route: the interstitial of the second loading
# screen, on the way home (a first launch asks for no review, so no outside
# screen takes the focus on the way in to bring an app-open advert).
EXPECTED_ADVERTS = 1


def play(args, fault, online, seed):
    name, ads, latency = fault
    data = tempfile.mkdtemp(prefix="phonecase-route-")
    session = "\n".join([ads, "ads latency %g" % latency, "reachability " + ("lan" if online else "none"),
                         "autoplay", "scene", "quit", ""])
    begin = time.monotonic()
    # No frequency cap: the route meets every advert it can, which is the point.
    # The seed picks the case, so the runs between them decorate every case of the catalogue.
    done = subprocess.run([args.game, "--headless", "--automation", "--ads-cap", "0", "--screen", args.screen,
                           "--data-dir", data, "--seed", str(seed)],
                          input=session, capture_output=True, text=True, timeout=600)
    seconds = time.monotonic() - begin
    shutil.rmtree(data, ignore_errors=True)
    label = "%-11s %-7s seed %2d" % (name, "online" if online else "offline", seed)
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    if done.returncode != 0 or len(answers) < 5:
        return label, seconds, "the game ended early (exit %d)" % done.returncode
    refused = [a["error"] for a in answers[:3] if not a["ok"]]
    if refused:
        return label, seconds, "could not set the fault: " + "; ".join(refused)
    r, scene = answers[3].get("value", {}), answers[4].get("value")
    if not answers[3]["ok"] or not r.get("reachedEnd") or not r.get("backAtMenu"):
        return label, seconds, r.get("failure") or answers[3].get("error") or "did not get back to the menu"
    if scene != "MainMenu":
        return label, seconds, "ended in %s" % scene
    # Online with filling networks the route passes adverts: it must have met them.
    if online and name == "fill" and r.get("adverts", 0) < EXPECTED_ADVERTS:
        return label, seconds, "met %d adverts, expected %d" % (r.get("adverts", 0), EXPECTED_ADVERTS)
    return label, seconds, None if r.get("case") == seed % CASES else "decorated case %r" % r.get("case")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default="build")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    p.add_argument("--screen", default="270x480")
    args = p.parse_args()
    (args.game,) = programs(args.build, "no stuck screen", "phonecase")
    runs = [(fault, online, seed) for seed, (fault, online) in
            enumerate((fault, online) for fault in AD_FAULTS for online in (True, False))]
    begin = time.monotonic()
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for label, seconds, problem in pool.map(lambda r: play(args, *r), runs):
            print("no stuck screen: %s %5.1f s  %s" % (label, seconds, problem or "decorated its case, back at the menu"))
            failures += problem is not None
    print("no stuck screen: %d of %d runs got back to the menu (%.0f s)"
          % (len(runs) - failures, len(runs), time.monotonic() - begin))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

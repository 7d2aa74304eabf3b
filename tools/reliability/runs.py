"""What the reliability runs share: finding the programs of a build, reading
the stored preferences without changing them, and the closing report."""
import json
import os
import shutil
import subprocess
import sys


def programs(build, what, *names):
    """The paths of the build's programs; ends the run when one is missing."""
    paths = [os.path.join(build, name) for name in names]
    for path in paths:
        if not os.access(path, os.X_OK):
            sys.exit("%s: %s is missing (build first)" % (what, path))
    return paths


def read_prefs(prefs_program, directory):
    """(values, None) when the store in the directory reads, else (None, why)."""
    out = subprocess.run([prefs_program, directory], capture_output=True, text=True)
    try:
        answer = json.loads(out.stdout)
    except ValueError:
        return None, "phonecase-prefs printed no JSON: %r" % out.stdout
    if out.returncode != 0 or not answer.get("ok"):
        return None, answer.get("error", "exit code %d" % out.returncode)
    return answer["values"], None


def finish(what, failures, data, passed):
    """Prints the outcome; the data is kept for a look when something failed."""
    if failures:
        print("%s: FAILED (data kept in %s)" % (what, data))
        for f in failures:
            print("  " + f)
        return 1
    shutil.rmtree(data, ignore_errors=True)
    print("%s: %s" % (what, passed))
    return 0

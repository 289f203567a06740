#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random moments while it saves, again and again, and checks
after every kill that the store loads and holds a state the game saved: never a mix, never
nothing, never less progress than before.

Each round the game starts on the store the last round left, wins levels one after another (each
win saves "Level" and "Exit"; from level 15 on the offer timer saves every second as well) and is
killed somewhere in that run. After the kill the store must be a whole store with "Exit" equal to
"Level" (they are saved together), no lower than before the round and no higher than the round's
wins allow; no file may have been set aside as unreadable.

    kill_store.py VEXLORN [--rounds N] [--seed S] [--wins W]

Prints the seed first; a failure names the round, so `--seed S` plays the same kill times again.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

INT32 = (-(2**31), 2**31 - 1)


def scenario(wins):
    lines = ["start"]
    for _ in range(wins):
        # The clock stops after some wins (an advert may show); the tap sets it going again.
        lines += ["signal success", "wait 0.6",
                  "click GameManager._panelAfterLevel/Card/NextButton", "tap 0,0", "frames 2"]
    return "\n".join(lines) + "\n"


def read_store(path):
    """The store's values, or a reason it is not a whole store."""
    try:
        with open(path, "rb") as f:
            doc = json.loads(f.read().decode("utf-8"))
    except (OSError, ValueError) as e:
        return None, "not a whole store: %s" % e
    if not isinstance(doc, dict) or doc.get("version") != 1:
        return None, "no version 1"
    ints, strings = doc.get("ints", {}), doc.get("strings", {})
    if not isinstance(ints, dict) or not isinstance(strings, dict):
        return None, "sections are not objects"
    for k, v in ints.items():
        if type(v) is not int or not INT32[0] <= v <= INT32[1]:
            return None, "%r is not a 32-bit integer" % k
    for k, v in strings.items():
        if not isinstance(v, str):
            return None, "%r is not text" % k
    return (ints, strings), None


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("game")
    ap.add_argument("--rounds", type=int, default=1000)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--wins", type=int, default=8)
    args = ap.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 31)
    print("kill_store: seed %d, %d rounds" % (seed, args.rounds), flush=True)
    rng = random.Random(seed)

    folder = tempfile.mkdtemp(prefix="vexlorn-kill-")
    store = os.path.join(folder, "prefs.json")
    scn = os.path.join(folder, "wins.scn")
    with open(scn, "w") as f:
        f.write(scenario(args.wins))
    # How long a whole run takes, so that kills land anywhere in it.
    began = time.monotonic()
    subprocess.run([args.game, "--headless", "--scenario", scn, "--prefs", store],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    span = max(0.05, time.monotonic() - began)
    os.remove(store)

    failures, advanced, level = 0, 0, 0
    started = time.monotonic()
    for rnd in range(1, args.rounds + 1):
        if level >= 66 - args.wins - 1:
            os.remove(store)  # the last levels end differently; start the climb again
            level = 0
        game = subprocess.Popen([args.game, "--headless", "--scenario", scn, "--prefs", store],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0, span))
        game.send_signal(signal.SIGKILL)
        game.wait()

        problem = None
        names = os.listdir(folder)
        if any(".bad-" in n for n in names):
            problem = "the game set a store aside: %s" % names
        elif not os.path.exists(store):
            if level > 0:
                problem = "the store is gone"
        else:
            values, problem = read_store(store)
            if values:
                ints = values[0]
                now, exit_ = ints.get("Level", 0), ints.get("Exit", 0)
                if now != exit_:
                    problem = "a mix of two saves: Level %d, Exit %d" % (now, exit_)
                elif not level <= now <= level + args.wins:
                    problem = "Level went from %d to %d" % (level, now)
                else:
                    advanced += now > level
                    level = now
        if problem:
            failures += 1
            print("kill_store: round %d (seed %d): %s" % (rnd, seed, problem), flush=True)
            with open(store, "rb") if os.path.exists(store) else open(os.devnull, "rb") as f:
                print(f.read()[:400])
            break
    took = time.monotonic() - started
    if not failures and os.path.exists(store):
        # The last store, read by the game itself: no word about it.
        check = os.path.join(folder, "check.scn")
        with open(check, "w") as f:
            f.write('start\nexpect static GameManager.level %d\n'
                    'expect no-log warning "prefs:"\nexpect no-log error "prefs:"\n' % level)
        done = subprocess.run([args.game, "--headless", "--scenario", check, "--prefs", store],
                              capture_output=True, text=True, check=False)
        if done.returncode != 0:
            failures += 1
            print("kill_store: the game does not read the last store cleanly:\n" + done.stdout)
    shutil.rmtree(folder, ignore_errors=True)
    print("kill_store: %d rounds in %.1f s, %d with new progress saved before the kill, %s"
          % (rnd, took, advanced, "FAILED" if failures else "every store whole"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

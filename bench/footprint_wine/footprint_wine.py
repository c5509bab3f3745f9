#!/usr/bin/python3
"""Measures what Zelvar.exe costs under Wine beside a baseline program that
does the same periodic work with plain Win32 (win32/bench/footprint_baseline).

One private desktop serves the whole run: Xvfb, openbox, a full-width trayer
and a Wine session of its own (tests/win32/wine_desktop.py). The programs
take turns in it, one at a time, so that a slow moment of the machine falls
on both. For each run of a program in a state the script reads from /proc:
  - the resident memory of the program's process a few seconds after its
    start (in the state "shown");
  - the CPU time over a stretch, of the program's process together with
    Wine's own processes of the session (wineserver, Explorer, the
    services), which do the program's bidding and nobody else's, in three
    states: the window shown with no schedule armed, shown with an armed
    schedule, and in the tray with an armed schedule.
The settings of a state go into the session's registry before the start
(HKCU\\software\\Zelvar, through `wine reg add`); the baseline reads none and
starts in the tray with --tray. Figures are medians over the runs; each is
printed with its ratio to the baseline, the CPU time also per minute, and
the last line gives the worst ratio.
"""

import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "bench" / "footprint"))
sys.path.insert(0, str(ROOT / "tests" / "win32"))
import footprint as linux_footprint  # noqa: E402
from wine_desktop import WineDesktop, wait_until  # noqa: E402
from zelvar_desktop import processes_with  # noqa: E402  (put on the path by wine_desktop)
import program_on_desktop as on_desktop  # noqa: E402  (put on the path by footprint)

STATES = linux_footprint.STATES
MEMORY_GOAL = linux_footprint.MEMORY_GOAL
KEY = "HKCU\\software\\Zelvar"
END_TIMEOUT = 20.0


class Program:
    def __init__(self, name, path, is_baseline):
        self.name, self.path, self.is_baseline = name, path, is_baseline

    def command(self, state):
        if self.is_baseline and not state.shown:
            return [self.path, "--tray"]
        return [self.path]


def session_pids(desktop):
    """Every process of the Wine session: its prefix is in their environment."""
    return list(processes_with("WINEPREFIX", desktop.prefix))


def session_cpu(desktop):
    """Nanoseconds each thread of the session has run, by (process, thread)."""
    times = {}
    for pid in session_pids(desktop):
        try:
            for task, ns in linux_footprint.cpu_by_thread(pid).items():
                times[(pid, task)] = ns
        except FileNotFoundError:
            pass  # ended meanwhile
    return times


def write_settings(desktop, state):
    for name, value in linux_footprint.settings_for(state).items():
        desktop.reg_add(KEY, name, value)


def end(desktop, program, process):
    """Closes the program's windows as a user would, the hidden ones too."""
    desktop.run(["taskkill", "/im", os.path.basename(program.path)], timeout=END_TIMEOUT)
    try:
        process.wait(END_TIMEOUT)
    except subprocess.TimeoutExpired:
        process.end()
        raise RuntimeError(f"{program.name} did not end when its windows were closed")
    wait_until(lambda: not desktop.tray_icons(), END_TIMEOUT, "the tray emptied")


def check_state(desktop, process, program, state):
    """The figures only mean something if the program was where it should be."""
    windows = on_desktop.top_level_windows(desktop, process.pid)
    if state.shown and not windows:
        raise RuntimeError(f"{program.name}'s window was not shown at the end of the run")
    if not state.shown and windows:
        raise RuntimeError(f"{program.name} showed a window while it should sit in the tray")
    if not desktop.tray_icons():
        raise RuntimeError(f"{program.name} had no icon in the tray")


def measure(desktop, program, state, options):
    write_settings(desktop, state)
    started = time.monotonic()
    process = desktop.start_program(program.command(state), program.name)
    try:
        def still_running():
            if not process.running():
                raise RuntimeError(f"{program.name} ended with {process.wait(0)}: "
                                   + process.output()[-2000:])

        if state.shown:
            wait_until(lambda: still_running() or
                       on_desktop.top_level_windows(desktop, process.pid),
                       options.startup_timeout, f"the window of {program.name}")
        linux_footprint.sleep_until(started + options.settle_seconds)
        still_running()
        resident = linux_footprint.resident_kib(process.pid)
        before = session_cpu(desktop)
        linux_footprint.sleep_until(started + options.settle_seconds + options.cpu_seconds)
        still_running()
        cpu = linux_footprint.cpu_seconds_between(before, session_cpu(desktop))
        check_state(desktop, process, program, state)
    finally:
        if process.running():
            end(desktop, program, process)
    return resident, cpu


def compare(desktop, subject, baseline, options):
    states = [state for state in STATES if state.key in options.states]
    figures = {(p.name, s.key): [] for p in (subject, baseline) for s in states}
    for run in range(options.runs):
        for state in states:
            order = (subject, baseline) if run % 2 == 0 else (baseline, subject)
            for program in order:
                linux_footprint.progress(
                    f"run {run + 1}/{options.runs}: {program.name}, {state.title}")
                figures[(program.name, state.key)].append(
                    measure(desktop, program, state, options))

    def median(program, state_key, index):
        return statistics.median(m[index] for m in figures[(program.name, state_key)])

    names = (subject.name, baseline.name)
    ratios = []
    if "shown" in options.states:
        ratios.append(linux_footprint.report(
            f"resident memory after {options.settle_seconds:g} s", "KiB",
            median(subject, "shown", 0), median(baseline, "shown", 0), MEMORY_GOAL, names))
    per_minute = 60.0 / options.cpu_seconds
    for state in states:
        ratios.append(linux_footprint.report(
            f"CPU time per minute (over {options.cpu_seconds:g} s), {state.title}", "ms",
            median(subject, state.key, 1) * 1000 * per_minute,
            median(baseline, state.key, 1) * 1000 * per_minute, state.goal, names))
    return ratios


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelvar", type=pathlib.Path,
                        help="the program to measure: Zelvar.exe of a Windows build")
    parser.add_argument("--baseline", type=pathlib.Path, required=True,
                        help="the baseline program (footprint_baseline.exe)")
    parser.add_argument("--subject", choices=("zelvar", "baseline"), default="zelvar",
                        help="what is set against the baseline; 'baseline' measures the "
                             "baseline against itself, a check of the script")
    parser.add_argument("--runs", type=int, default=5, help="runs per program and state")
    parser.add_argument("--settle-seconds", type=float, default=10,
                        help="time after the start when the resident memory is read "
                             "and the CPU stretch begins")
    parser.add_argument("--cpu-seconds", type=float, default=60,
                        help="length of the stretch over which CPU time is counted")
    parser.add_argument("--states", type=lambda text: text.split(","),
                        default=[state.key for state in STATES],
                        help="the states to measure, of shown,armed,tray (all by default); "
                             "the memory is read in 'shown'")
    parser.add_argument("--startup-timeout", type=float, default=30)
    options = parser.parse_args()

    baseline = Program("baseline", str(options.baseline.resolve()), is_baseline=True)
    if options.subject == "baseline":
        subject = Program("baseline'", baseline.path, is_baseline=True)
    else:
        if not options.zelvar:
            parser.error("--zelvar PATH (Zelvar.exe) is needed unless --subject baseline")
        subject = Program("Zelvar.exe", str(options.zelvar.resolve()), is_baseline=False)
    unknown = set(options.states) - {state.key for state in STATES}
    if unknown or not options.states:
        parser.error(f"unknown states {sorted(unknown)}; choose of shown,armed,tray")
    for program in (subject, baseline):
        if not os.path.isfile(program.path):
            parser.error(f"{program.path} does not exist; build the Windows tree first")

    print(f"{options.runs} run(s) per program and state, under Wine; medians", flush=True)
    with tempfile.TemporaryDirectory(prefix="zelvar-footprint-wine-") as folder:
        with WineDesktop(os.path.join(folder, "session")) as desktop:
            ratios = compare(desktop, subject, baseline, options)
    print(f"footprint worst ratio: {max(ratios):.2f}")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except RuntimeError as error:  # the harness's errors are RuntimeErrors too
        print(f"footprint: {error}", file=sys.stderr)
        sys.exit(1)

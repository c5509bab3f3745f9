#!/usr/bin/python3
"""Measures what the running program costs beside a baseline program that
does the same periodic work with plain Qt Widgets.

Each run starts one program on a fresh private desktop (Xvfb, openbox, the
trayer tray host, a private session bus and a system bus address where
nothing listens) and reads from /proc:
  - the time from exec until the main window is mapped,
  - the resident memory a few seconds after the start,
  - the CPU time used over a stretch in three states: the window shown with
    no schedule armed, the window shown with an armed schedule, and in the
    tray with an armed schedule.
The programs take turns, so that a slow moment of the machine falls on both.
Figures are medians over the runs; each is printed with its ratio to the
baseline, and the last line gives the worst ratio.
"""

import argparse
import datetime
import os
import pathlib
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "integration"))
import program_on_desktop as on_desktop  # noqa: E402


class State:
    def __init__(self, key, title, shown, armed, goal):
        self.key, self.title, self.shown, self.armed, self.goal = key, title, shown, armed, goal


STATES = [
    State("shown", "shown, not armed", shown=True, armed=False, goal=1.2),
    State("armed", "shown, armed", shown=True, armed=True, goal=1.2),
    State("tray", "in the tray, armed", shown=False, armed=True, goal=1.5),
]
START_GOAL = 1.3
MEMORY_GOAL = 1.3
GROWTH_GOAL_KIB = 1024


def settings_for(state):
    """The program's settings for a state. The armed schedule is set twelve
    hours ahead, so that it never comes due while it is measured, and asks
    for confirmation, so that nothing would be launched unseen anyway."""
    far_hour = (datetime.datetime.now().hour + 12) % 24
    return {"Vyp": "1", "Hodina": str(far_hour), "Minuta": "0", "PoHod": "0", "PoMin": "0",
            "Zvuk": "0", "Tray": "0" if state.shown else "1", "Enter": "1",
            "Aktivovat": "1" if state.armed else "0", "X": "100", "Y": "100"}


class Program:
    def __init__(self, name, path, is_baseline):
        self.name, self.path, self.is_baseline = name, path, is_baseline

    def command(self, state):
        if self.is_baseline and not state.shown:
            return [self.path, "--tray"]
        return [self.path]


def cpu_by_thread(pid):
    """Nanoseconds each thread has run, user and kernel time together.

    /proc/PID/stat counts in clock ticks of 10 ms, too coarse for a program
    that uses a few milliseconds a second; schedstat counts nanoseconds.
    """
    times = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
                times[task] = int(schedstat.read().split()[0])
        except FileNotFoundError:
            pass  # the thread ended meanwhile
    return times


def cpu_seconds_between(before, after):
    # A thread that ended during the stretch is missing from `after`; the
    # program's threads live as long as it does, so little is lost that way.
    return sum(ns - before.get(task, 0) for task, ns in after.items()) / 1e9


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmRSS for process {pid}")


class Measurement:
    def __init__(self):
        self.start_ms = None
        self.resident_kib = None
        self.cpu_s = None
        self.late_resident_kib = None


def sleep_until(moment):
    time.sleep(max(0.0, moment - time.monotonic()))


def measure(program, state, options, hold_s=None):
    """One run of one program in one state on a fresh desktop."""
    hold_s = options.cpu_seconds if hold_s is None else hold_s
    result = Measurement()
    with on_desktop.Desktop() as desktop:
        desktop.tray()
        desktop.session_bus()
        on_desktop.write_settings(desktop, settings_for(state))
        started = time.monotonic()
        process = desktop.start_program(program.command(state), name=program.name)

        def still_running():
            if not process.running():
                raise RuntimeError(f"{program.name} ended with {process.wait(0)}: "
                                   + process.output()[-2000:])

        if state.shown:
            on_desktop.wait_until(
                lambda: still_running() or on_desktop.top_level_windows(desktop, process.pid),
                options.startup_timeout, f"the window of {program.name}")
            result.start_ms = (time.monotonic() - started) * 1000
        sleep_until(started + options.settle_seconds)
        still_running()
        result.resident_kib = resident_kib(process.pid)
        cpu_before = cpu_by_thread(process.pid)
        sleep_until(started + options.settle_seconds + hold_s)
        still_running()
        result.cpu_s = cpu_seconds_between(cpu_before, cpu_by_thread(process.pid))
        result.late_resident_kib = resident_kib(process.pid)
        check_state(desktop, process.pid, program, state)
    return result


def check_state(desktop, pid, program, state):
    """The figures only mean something if the program was where it should be."""
    windows = on_desktop.top_level_windows(desktop, pid)
    if state.shown and not windows:
        raise RuntimeError(f"{program.name}'s window was not shown at the end of the run")
    if not state.shown:
        if windows:
            raise RuntimeError(f"{program.name} showed a window while it should sit in the tray")
        if not on_desktop.tray_icons(desktop, pid):
            raise RuntimeError(f"{program.name} had no icon in the tray")


def ratio(subject, baseline):
    if baseline == 0:
        return 1.0 if subject == 0 else float("inf")
    return subject / baseline


def report(title, unit, subject, baseline, goal, names):
    value = ratio(subject, baseline)
    verdict = "within" if value <= goal else "OVER"
    print(f"{title}: {names[0]} {subject:.1f} {unit}, {names[1]} {baseline:.1f} {unit}, "
          f"ratio {value:.2f} ({verdict} the goal of {goal})", flush=True)
    return value


def progress(text):
    print(text, file=sys.stderr, flush=True)


def compare(subject, baseline, options):
    states = [state for state in STATES if state.key in options.states]
    figures = {(p.name, s.key): [] for p in (subject, baseline) for s in states}
    for run in range(options.runs):
        for state in states:
            order = (subject, baseline) if run % 2 == 0 else (baseline, subject)
            for program in order:
                progress(f"run {run + 1}/{options.runs}: {program.name}, {state.title}")
                figures[(program.name, state.key)].append(measure(program, state, options))

    def median(program, state_key, field):
        return statistics.median(getattr(m, field) for m in figures[(program.name, state_key)])

    names = (subject.name, baseline.name)
    ratios = []
    if "shown" in options.states:
        ratios.append(report(
            "start-up until the window is mapped", "ms", median(subject, "shown", "start_ms"),
            median(baseline, "shown", "start_ms"), START_GOAL, names))
        ratios.append(report(
            f"resident memory after {options.settle_seconds:g} s", "KiB",
            median(subject, "shown", "resident_kib"),
            median(baseline, "shown", "resident_kib"), MEMORY_GOAL, names))
    for state in states:
        ratios.append(report(
            f"CPU time over {options.cpu_seconds:g} s, {state.title}", "ms",
            median(subject, state.key, "cpu_s") * 1000,
            median(baseline, state.key, "cpu_s") * 1000, state.goal, names))
    return ratios


def growth(subject, options):
    armed = STATES[1]
    hold = options.growth_minutes * 60
    progress(f"{subject.name}: resident memory over {options.growth_minutes:g} min, {armed.title}")
    result = measure(subject, armed, options, hold_s=hold)
    grown = result.late_resident_kib - result.resident_kib
    verdict = "within" if grown < GROWTH_GOAL_KIB else "OVER"
    print(f"resident memory growth over {options.growth_minutes:g} min, {armed.title}: "
          f"{subject.name} {result.resident_kib} -> {result.late_resident_kib} KiB, "
          f"{grown:+d} KiB ({verdict} the goal of less than {GROWTH_GOAL_KIB} KiB)", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelvar", type=pathlib.Path, help="the program to measure")
    parser.add_argument("--baseline", type=pathlib.Path, required=True,
                        help="the baseline program (bench/footprint_baseline)")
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
                             "start-up and memory are read in 'shown'")
    parser.add_argument("--growth", action="store_true",
                        help="also check the memory growth over a long armed run")
    parser.add_argument("--growth-minutes", type=float, default=10)
    parser.add_argument("--startup-timeout", type=float, default=30)
    options = parser.parse_args()

    baseline = Program("baseline", str(options.baseline.resolve()), is_baseline=True)
    if options.subject == "baseline":
        subject = Program("baseline'", baseline.path, is_baseline=True)
    else:
        if not options.zelvar:
            parser.error("--zelvar is needed unless --subject baseline")
        subject = Program("zelvar", str(options.zelvar.resolve()), is_baseline=False)
    unknown = set(options.states) - {state.key for state in STATES}
    if unknown or not options.states:
        parser.error(f"unknown states {sorted(unknown)}; choose of shown,armed,tray")
    for program in (subject, baseline):
        if not os.access(program.path, os.X_OK):
            parser.error(f"{program.path} is not an executable")

    print(f"{options.runs} run(s) per program and state; medians", flush=True)
    with on_desktop.desktops_in_a_folder_of_their_own("zelvar-footprint-"):
        ratios = compare(subject, baseline, options)
        if options.growth:
            growth(subject, options)
    print(f"footprint worst ratio: {max(ratios):.2f}")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except RuntimeError as error:  # the harness's errors are RuntimeErrors too
        print(f"footprint: {error}", file=sys.stderr)
        sys.exit(1)

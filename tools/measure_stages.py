#!/usr/bin/env python3
"""Runs a survey script and reports the wall time, peak memory and processor time of each of its steps.

    tools/measure_stages.py [--interval SECONDS] [--log FILE] -- build/bin/tollvik --script examples/survey.js -- ...

A script prints a line "NAME  SECONDS s  ..." when a step ends (as examples/survey.js does). The resident memory of the
program and of every process it started is sampled every interval; a step's peak is the largest sample between the end
of the step before it and its own line. Steps shorter than the interval may miss their peak. Processor time
is that of the program and its children; over the wall time it gives the cores that were kept busy.
"""

import argparse
import os
import re
import subprocess
import sys
import threading
import time

STEP_LINE = re.compile(r"^(\S.*?)\s+(\d+(?:\.\d+)?) s\b")
PAGE_KIB = os.sysconf("SC_PAGE_SIZE") // 1024
TICKS = os.sysconf("SC_CLK_TCK")


def children_of():
    """Maps each process id to the ids of its children."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    return children


def resident_kib(pid):
    try:
        with open(f"/proc/{pid}/statm") as statm:
            return int(statm.read().split()[1]) * PAGE_KIB
    except OSError:
        return 0


def processor_ticks(pid, with_ended_children):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
    except OSError:
        return 0
    return sum(int(tick) for tick in fields[11:15 if with_ended_children else 13])


class Tree:
    """The processes below a root. All of /proc is read only every `SCANS_EVERY` samples, for that is slow."""

    SCANS_EVERY = 10

    def __init__(self, root):
        self.root, self.members, self.samples = root, [root], 0

    def usage(self):
        """The resident KiB of the tree, and the processor seconds that it has used."""
        if self.samples % self.SCANS_EVERY == 0:
            self.members = self._scan()
        self.samples += 1
        resident = sum(resident_kib(pid) for pid in self.members)
        ticks = processor_ticks(self.root, True) + sum(processor_ticks(pid, False) for pid in self.members[1:])
        return resident, ticks / TICKS

    def _scan(self):
        children, members, pending = children_of(), [], [self.root]
        while pending:
            pid = pending.pop()
            members.append(pid)
            pending.extend(children.get(pid, []))
        return members


class Steps:
    """The lines of the program as they come, with the time at which each came."""

    def __init__(self, stream, echo):
        self.lines = []
        self.lock = threading.Lock()
        self.thread = threading.Thread(target=self._read, args=(stream, echo), daemon=True)
        self.thread.start()

    def _read(self, stream, echo):
        for line in stream:
            now = time.monotonic()
            echo.write(line)
            echo.flush()
            with self.lock:
                self.lines.append((now, line.rstrip("\n")))

    def taken(self):
        with self.lock:
            lines, self.lines = self.lines, []
        return lines


def measure(command, interval, log):
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True, bufsize=1)
    steps = Steps(process.stdout, sys.stdout)
    rows, peak, overall, step_start = [], 0, 0, start
    busy, step_busy = 0.0, 0.0
    tree = Tree(process.pid)

    def close_steps():
        nonlocal peak, step_start, step_busy
        for when, line in steps.taken():
            match = STEP_LINE.match(line)
            if match:
                rows.append((match.group(1), float(match.group(2)), when - step_start, peak, busy - step_busy))
                peak, step_start, step_busy = 0, when, busy

    while True:
        finished = process.poll() is not None
        if not finished:
            sample, seconds = tree.usage()
            busy = max(busy, seconds)
        else:
            sample = 0
        peak, overall = max(peak, sample), max(overall, sample)
        if log:
            log.write(f"{time.monotonic() - start:.2f} {sample} {busy:.2f}\n")
        close_steps()
        if finished:
            break
        time.sleep(interval)
    steps.thread.join()
    close_steps()
    return process.returncode, rows, time.monotonic() - start, overall


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--interval", type=float, default=0.1, help="seconds between samples")
    parser.add_argument("--log", type=argparse.FileType("w"), help="write every sample: seconds, KiB and processor seconds")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    command = arguments.command[1:] if arguments.command[:1] == ["--"] else arguments.command
    if not command:
        parser.error("give the command to run")

    code, rows, seconds, overall = measure(command, arguments.interval, arguments.log)
    print(f"\n{'step':<18}{'printed':>9}{'measured':>10}{'peak':>10}{'processor':>11}{'cores':>7}", file=sys.stderr)
    for name, printed, measured, peak, processor in rows:
        cores = processor / max(measured, 1e-9)
        print(f"{name:<18}{printed:>8.1f}s{measured:>9.1f}s{peak / 2**20:>7.2f} GB{processor:>10.1f}s{cores:>7.1f}",
              file=sys.stderr)
    print(f"{'all':<18}{'':>9}{seconds:>9.1f}s{overall / 2**20:>7.2f} GB", file=sys.stderr)
    return code


if __name__ == "__main__":
    sys.exit(main())

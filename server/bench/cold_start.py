#!/usr/bin/env python3
"""How long quintara-server takes from its start to an open port, against a peer.

  cold_start.py SERVER PEER [--runs N] [--rounds R]

Both programs start on a data folder of their own that an earlier start has
already set up (the first start, which makes the database, is not counted), in
turn, N times per round: the time from starting the process to its
"listening on" line. Prints per round each program's median and the median of
the ratios SERVER / PEER taken pair by pair, then the medians over the rounds.
The peer is another build of the service (for example the one before a change
to its start). Run it under taskset to choose the processors.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time


def start_to_listening(server, data_dir):
    began = time.perf_counter()
    process = subprocess.Popen([server, "--port", "0", "--bind", "127.0.0.1", "--data-dir", data_dir],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    seconds = None
    try:
        for line in process.stdout:
            if line.startswith("listening on"):
                seconds = time.perf_counter() - began
                break
    finally:
        process.terminate()
        process.wait()
    if seconds is None:
        raise SystemExit(f"{server} ended without opening its port")
    return seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("server")
    parser.add_argument("peer")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    programs = [os.path.abspath(args.server), os.path.abspath(args.peer)]
    folders = [tempfile.mkdtemp(prefix="cold-start-") for _ in programs]
    try:
        for program, folder in zip(programs, folders):
            start_to_listening(program, folder)
        medians = [[], []]
        ratios = []
        cores = len(os.sched_getaffinity(0))
        print(f"start to open port, {args.runs} starts each per round, {cores} processors, "
              f"load average {' '.join(open('/proc/loadavg').read().split()[:3])}")
        for round_number in range(1, args.rounds + 1):
            times = [[], []]
            for _ in range(args.runs):
                for i, (program, folder) in enumerate(zip(programs, folders)):
                    times[i].append(start_to_listening(program, folder))
            ratio = statistics.median(a / b for a, b in zip(times[0], times[1]))
            for i in (0, 1):
                medians[i].append(statistics.median(times[i]))
            ratios.append(ratio)
            print(f"round {round_number}: server {medians[0][-1] * 1e3:.1f} ms, peer {medians[1][-1] * 1e3:.1f} ms, "
                  f"ratio {ratio:.2f}")
        print(f"median of the rounds: server {statistics.median(medians[0]) * 1e3:.1f} ms, "
              f"peer {statistics.median(medians[1]) * 1e3:.1f} ms, ratio {statistics.median(ratios):.2f}")
    finally:
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()

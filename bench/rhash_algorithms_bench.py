#!/usr/bin/env python3
"""rhash's own algorithms in quorsum against rhash, and quorsum's start-up.

Both compute these digests with librhash, so this measures what quorsum adds
around the library: its reading, its threads, its start. For each algorithm:
one cached file (best wall time of --reps runs, tools interleaved), and a
folder of many files, where quorsum hashes on every processor and rhash on
one. Then the start-up of quorsum -a sha256 on one small file, for this build
and, with --before, another (the build before the algorithms were added).

    rhash_algorithms_bench.py --quorsum PATH [--before PATH] [--size-mib 256]
                              [--reps 3] [--files 64] [--file-mib 4] [--runs 300]
"""
import argparse
import os
import shutil
import statistics
import tempfile
import time

from quorsum_bench import make_file, processor_name, run, warm

ALGORITHMS = ["ed2k", "tth", "aich", "btih", "gost94", "gost94-cryptopro", "has160", "gost12-256", "gost12-512",
              "edonr256", "edonr512", "snefru128", "snefru256"]


def best(command, reps):
    return min(run(command)[0] for _ in range(reps))


def startup(quorsum, file, runs):
    """Median wall milliseconds of one small file's SHA-256."""
    times = []
    for _ in range(runs):
        times.append(run([quorsum, "-a", "sha256", file])[0])
    return 1000 * statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quorsum", required=True)
    parser.add_argument("--before", help="another quorsum, for the start-up beside this one")
    parser.add_argument("--size-mib", type=int, default=256)
    parser.add_argument("--reps", type=int, default=3)
    parser.add_argument("--files", type=int, default=64, help="files of the folder case")
    parser.add_argument("--file-mib", type=int, default=4, help="size of each of them")
    parser.add_argument("--runs", type=int, default=300, help="start-up runs of each quorsum")
    parser.add_argument("--workdir", default=None)
    args = parser.parse_args()
    if shutil.which("rhash") is None:
        raise SystemExit("rhash is missing: scripts/bench.sh installs it")
    work = tempfile.mkdtemp(prefix="rhash-bench-", dir=args.workdir)
    try:
        big = os.path.join(work, "big")
        make_file(big, args.size_mib)
        folder = os.path.join(work, "many")
        os.mkdir(folder)
        for i in range(args.files):
            make_file(os.path.join(folder, f"f{i:03d}"), args.file_mib)
        small = os.path.join(work, "small")
        with open(small, "wb") as f:
            f.write(os.urandom(4096))
        os.sync()
        warm([big] + [os.path.join(folder, n) for n in os.listdir(folder)])
        q = args.quorsum
        print(f"Best wall time of {args.reps} runs, files cached, {os.cpu_count()} processors: {processor_name()}.\n")
        print(f"| algorithm | quorsum, {args.size_mib} MiB (s) | rhash (s) | ratio | "
              f"quorsum -r, {args.files} × {args.file_mib} MiB (s) | rhash -r (s) | ratio |")
        print("|---|---:|---:|---:|---:|---:|---:|")
        worst = 0.0
        for a in ALGORITHMS:
            one = [[q, "-a", a, big], ["rhash", f"--{a}", big]]
            many = [[q, "-a", a, "-r", folder], ["rhash", f"--{a}", "-r", folder]]
            for command in one + many:  # untimed: caches, and quorsum weighs where it repays
                run(command)
            times = [[], [], [], []]
            for rep in range(args.reps):
                order = [0, 1] if rep % 2 == 0 else [1, 0]
                for i in order:
                    times[i].append(run(one[i])[0])
                    times[2 + i].append(run(many[i])[0])
            mine, theirs, mine_many, theirs_many = (min(t) for t in times)
            worst = max(worst, mine / theirs)
            print(f"| {a} | {mine:.3f} | {theirs:.3f} | {mine / theirs:.2f} | {mine_many:.3f} | {theirs_many:.3f} "
                  f"| {mine_many / theirs_many:.2f} |")
        print(f"\nLargest ratio on one file: {worst:.2f} (target ≤ 1.05).\n")
        now = startup(q, small, args.runs)
        print(f"Start-up, quorsum -a sha256 of one 4 KiB file, median of {args.runs} runs: {now:.2f} ms", end="")
        if args.before:
            then = startup(args.before, small, args.runs)
            again = startup(q, small, args.runs)  # interleaved, so a busier moment does not favour either
            print(f" (again {again:.2f} ms); before: {then:.2f} ms.")
        else:
            print(".")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

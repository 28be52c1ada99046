#!/usr/bin/env python3
"""quorsum --audit and --update of an archive's list against hashdeep's
audit and rhash -u, on a folder of many small files (a million by default).

Makes the files in 1,000 folders and their SHA-256 list (sha256sum, names
relative to the folder), and hashdeep's own list of the same files; then, for
each state of the folder (as listed; 50,000 files gone and 4,000 new), times
every tool with the runs interleaved and reports the best wall time and the
peak resident memory of each. --update and rhash -u work on a copy of the
list, made again before every run.

    list_keeping_bench.py --quorsum PATH [--files 1000000] [--reps 3] [--workdir DIR]
"""
import argparse
import os
import shutil
import subprocess
import tempfile
import time

from quorsum_bench import processor_name


def run(command, cwd):
    """Wall seconds and peak resident KiB of one run, output discarded; the
    status is not asked (an audit that finds changes exits 1)."""
    start = time.perf_counter()
    child = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(child.pid, 0)
    return time.perf_counter() - start, usage.ru_maxrss


def make_tree(root, files):
    folders = 1000
    for d in range(folders):
        os.makedirs(os.path.join(root, "d%03d" % d))
    for i in range(files):
        with open(os.path.join(root, "d%03d" % (i % folders), "f%07d" % i), "w") as f:
            f.write("%d\n" % i)
    subprocess.run("find . -type f -print0 | sort -z | xargs -0 sha256sum | sed 's|  \\./|  |' > ../SHA256SUMS && "
                   "hashdeep -c sha256 -r -l d* > ../known.hashdeep", shell=True, cwd=root, check=True)
    shutil.copy(os.path.join(root, "..", "SHA256SUMS"), os.path.join(root, "SHA256SUMS"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quorsum", required=True)
    parser.add_argument("--files", type=int, default=1000000)
    parser.add_argument("--reps", type=int, default=3)
    parser.add_argument("--workdir")
    args = parser.parse_args()
    quorsum = os.path.abspath(args.quorsum)
    work = tempfile.mkdtemp(prefix="list_keeping_", dir=args.workdir)
    try:
        root = os.path.join(work, "tree")
        started = time.perf_counter()
        make_tree(root, args.files)
        print("%d files made and listed in %.0f s; processor: %s, %d cores" %
              (args.files, time.perf_counter() - started, processor_name(), os.cpu_count()))
        listed = os.path.join(work, "SHA256SUMS")
        cases = [
            ("quorsum --audit", [quorsum, "--audit", "SHA256SUMS"], False),
            ("hashdeep -a -vv -k", ["bash", "-c", "hashdeep -c sha256 -a -vv -k ../known.hashdeep -r -l $(ls -d */ | tr -d /)"], False),
            ("quorsum --update", [quorsum, "--update", "SHA256SUMS"], True),
            ("rhash -u", ["rhash", "--sha256", "-r", "-u", "SHA256SUMS", "."], True),
        ]

        def change(tree):
            # 50 folders' worth of files gone (from every folder alike), 4,000 new.
            gone = 0
            for d in range(1000):
                names = sorted(os.listdir(os.path.join(tree, "d%03d" % d)))
                for name in names[:50 * args.files // 1000 // 1000]:
                    os.remove(os.path.join(tree, "d%03d" % d, name))
                    gone += 1
            os.makedirs(os.path.join(tree, "new"))
            for i in range(4000):
                with open(os.path.join(tree, "new", "n%04d" % i), "w") as f:
                    f.write("new %d\n" % i)
            return gone

        print()
        print("| folder | tool | best wall (s) | peak memory (MiB) |")
        print("|---|---|---:|---:|")
        for state in ("as listed", "changed"):
            if state == "changed":
                gone = change(root)
                state = "%d gone, 4,000 new" % gone
            best = {name: (float("inf"), 0) for name, _, _ in cases}
            for _ in range(args.reps):
                for name, command, writes in cases:
                    if writes:
                        shutil.copy(listed, os.path.join(root, "SHA256SUMS"))
                    seconds, kib = run(command, root)
                    if seconds < best[name][0]:
                        best[name] = (seconds, kib)
            shutil.copy(listed, os.path.join(root, "SHA256SUMS"))
            for name, _, _ in cases:
                print("| %s | %s | %.2f | %.0f |" % (state, name, best[name][0], best[name][1] / 1024))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

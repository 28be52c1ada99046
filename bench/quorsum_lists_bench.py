#!/usr/bin/env python3
"""quorsum's BLAKE3, --audit and --update against the tools people use for them.

BLAKE3 on one cached file against b3sum on one thread and on every thread,
and on a folder of small files against b3sum; --audit of a folder against
hashdeep's audit; --update adding files to a long list against rhash -u.
Cases take turns repetition by repetition; the best wall time of each is
reported with its ratio to the peer.

    quorsum_lists_bench.py --quorsum PATH [--mib 256] [--files 10000]
                           [--added 1000] [--reps 5]
"""
import argparse
import os
import shutil
import subprocess
import tempfile
import time


def timed(command, cwd, setup=None):
    """Wall seconds of one run (after `setup`, not timed), output discarded."""
    if setup:
        setup()
    start = time.perf_counter()
    done = subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, shell=True)
    seconds = time.perf_counter() - start
    if done.returncode not in (0, 1):  # an audit that finds changes says so with 1
        raise SystemExit(f"failed ({done.returncode}): {command}")
    return seconds


def small_files(folder, count, first=0):
    os.makedirs(folder, exist_ok=True)
    for i in range(first, first + count):
        sub = os.path.join(folder, f"d{i % 100:02d}")
        os.makedirs(sub, exist_ok=True)
        with open(os.path.join(sub, f"f{i:06d}"), "wb") as f:
            f.write(os.urandom(1000 + i % 7000))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quorsum", required=True)
    parser.add_argument("--mib", type=int, default=256)
    parser.add_argument("--files", type=int, default=10000)
    parser.add_argument("--added", type=int, default=1000)
    parser.add_argument("--reps", type=int, default=5)
    args = parser.parse_args()
    q = os.path.abspath(args.quorsum)
    with open("/proc/cpuinfo") as cpuinfo:
        model = next((line.split(":", 1)[1].strip() for line in cpuinfo if line.startswith("model name")), "?")
    work = tempfile.mkdtemp(prefix="quorsum-lists-bench-")
    try:
        big = os.path.join(work, "big.bin")
        with open(big, "wb") as f:
            for _ in range(args.mib):
                f.write(os.urandom(1 << 20))
        tree = os.path.join(work, "tree")
        small_files(tree, args.files)
        subprocess.run(f"cat '{big}' > /dev/null; find '{tree}' -type f -exec cat {{}} + > /dev/null; sync",
                       shell=True, check=True)
        # The lists the audits and updates start from.
        subprocess.run(f"cd '{tree}' && hashdeep -c sha256 -r -l . > ../known.hashdeep && "
                       f"'{q}' --update SHA256SUMS > /dev/null", shell=True, check=True)
        grown = os.path.join(work, "grown")
        shutil.copytree(tree, grown)
        small_files(grown, args.added, first=args.files)
        listed = os.path.join(grown, "SHA256SUMS")
        with open(listed) as f:
            original = f.read()

        def restore():
            for name in ("SHA256SUMS", "R.sha256"):
                with open(os.path.join(grown, name), "w") as f:
                    f.write(original)

        cases = [
            (f"BLAKE3, {args.mib} MiB", f"'{q}' -a blake3 '{big}'", "b3sum --num-threads 1", f"b3sum --num-threads 1 '{big}'", work, None),
            (f"BLAKE3, {args.mib} MiB", f"'{q}' -a blake3 '{big}'", "b3sum (every thread)", f"b3sum '{big}'", work, None),
            (f"BLAKE3, {args.files} small files", f"'{q}' -a blake3 -r .", "b3sum (every thread)",
             "find . -type f -print0 | sort -z | xargs -0 b3sum", tree, None),
            (f"--audit, {args.files} files", f"'{q}' --audit SHA256SUMS", "hashdeep -r -a -k",
             "hashdeep -c sha256 -r -l -a -k ../known.hashdeep .", tree, None),
            (f"--update, {args.added} new files to {args.files} lines", f"'{q}' --update SHA256SUMS", "rhash -u",
             "rhash -r --sha256 -u R.sha256 .", grown, restore),
        ]
        best = {}
        for _ in range(args.reps):
            for what, ours, peer, theirs, cwd, setup in cases:
                key = (what, peer)
                a = timed(ours, cwd, setup)
                b = timed(theirs, cwd, setup)
                old = best.get(key, (1e9, 1e9))
                best[key] = (min(old[0], a), min(old[1], b))
        print(f"{model}, {os.cpu_count()} processors, best of {args.reps}, files in the page cache\n")
        print("| case | quorsum (s) | peer | peer (s) | quorsum / peer |")
        print("|---|---:|---|---:|---:|")
        for what, _, peer, _, _, _ in cases:
            ours, theirs = best[(what, peer)]
            print(f"| {what} | {ours:.3f} | {peer} | {theirs:.3f} | {ours / theirs:.2f} |")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""quorsum at each core count beside its peers, as markdown tables: one
cached file per algorithm, BLAKE3 against b3sum at the same thread count,
20,000 small files against xargs -P sha256sum and hashdeep, and a changed
file in a list of no telling name against md5sum -c. Wall times are the
best of --reps runs, interleaved; the processor and its cores are printed
first.

    cores_bench.py --quorsum PATH [--jobs 1,2,4,16] [--reps 5] [--big-mib 1024]
"""
import argparse
import os
import random
import shutil
import subprocess
import tempfile

from timing import best, processor


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quorsum", required=True)
    parser.add_argument("--jobs", default="1,2,4,%d" % os.cpu_count())
    parser.add_argument("--reps", type=int, default=5)
    parser.add_argument("--big-mib", type=int, default=1024)
    parser.add_argument("--small-files", type=int, default=20000)
    args = parser.parse_args()
    quorsum = os.path.abspath(args.quorsum)
    jobs = [int(j) for j in args.jobs.split(",")]
    work = tempfile.mkdtemp(prefix="quorsum-cores-")
    try:
        with open(os.path.join(work, "big"), "wb") as big:
            for _ in range(args.big_mib):
                big.write(os.urandom(1 << 20))
        with open(os.path.join(work, "mid"), "wb") as mid:
            mid.write(os.urandom(64 << 20))
        with open(os.path.join(work, "LIST"), "w", encoding="ascii") as listed:
            listed.write("0" * 32 + "  mid\n")
        small = os.path.join(work, "small")
        os.mkdir(small)
        rng = random.Random(1)
        for i in range(args.small_files):
            sub = os.path.join(small, "d%03d" % (i % 200))
            os.makedirs(sub, exist_ok=True)
            with open(os.path.join(sub, "f%05d" % i), "wb") as f:
                f.write(os.urandom(rng.randint(0, 2048)))
        subprocess.run("cat big mid > /dev/null; find small -type f -exec cat {} + > /dev/null", shell=True, cwd=work)
        print("Processor: %s, %d cores (os.cpu_count)" % (processor(), os.cpu_count()))
        print()
        rows = [
            ("SHA-256, %d MiB" % args.big_mib, "{q} -j {j} -a sha256 big", "sha256sum big"),
            ("SysV, %d MiB" % args.big_mib, "{q} -j {j} -a sysv big", "sum -s big"),
            ("XXH3, %d MiB" % args.big_mib, "{q} -j {j} -a xxh3 big", "xxhsum -H3 big"),
            ("BLAKE3, %d MiB" % args.big_mib, "{q} -j {j} -a blake3 big", "b3sum --num-threads {j} big"),
            ("%d small files, -r" % args.small_files, "{q} -j {j} -r small",
             "find small -type f -print0 | xargs -0 -n 500 -P {j} sha256sum"),
            ("%d small files, hashdeep" % args.small_files, "{q} -j {j} -r small", "hashdeep -c sha256 -j {j} -r small"),
            ("64 MiB changed, unnamed list", "{q} -j {j} -c LIST", "md5sum -c LIST"),
        ]
        print("| case | " + " | ".join("`-j %d` quorsum / peer (ratio)" % j for j in jobs) + " |")
        print("|---|" + "---|" * len(jobs))
        for name, ours, peer in rows:
            cells = []
            for j in jobs:
                q = best(ours.format(q=quorsum, j=j), args.reps, work)
                p = best(peer.format(j=j), args.reps, work)
                cells.append("%.3f / %.3f (%.2f)" % (q, p, q / p))
            print("| %s | %s |" % (name, " | ".join(cells)))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

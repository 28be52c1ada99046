#!/usr/bin/env python3
"""quorsum -r over folders of many small files beside its peers, at each job
count: xargs -P running sha256sum on batches of 500 names from find (as a
user spreads coreutils over the processors) and hashdeep -j. The files are
0-2 KB of random bytes, 1,000 to a folder, in the page cache; wall times
are the best of --reps runs, interleaved; the processor and its cores are
printed first.

    small_files_bench.py --quorsum PATH [--counts 1000,20000,100000]
                         [--jobs 1,2,4,8,16] [--reps 5] [--trees DIR]
                         [--hashdeep-up-to 100000]

--trees keeps the folders there between runs (making a million files takes
a minute); without it they are made in a temporary folder and removed.
hashdeep takes more than ten times as long, so it runs on the counts up to
--hashdeep-up-to alone.
"""
import argparse
import os
import random
import shutil
import subprocess
import tempfile

from timing import best, processor


def make_tree(root, count):
    """`count` files of 0-2 KB under root/files<count>, made once."""
    tree = os.path.join(root, "files%d" % count)
    done = tree + ".done"
    if os.path.exists(done):
        return tree
    shutil.rmtree(tree, ignore_errors=True)
    rng = random.Random(count)
    pool = os.urandom(4096)
    for i in range(count):
        if i % 1000 == 0:
            folder = os.path.join(tree, "d%04d" % (i // 1000))
            os.makedirs(folder)
        size, start = rng.randint(0, 2048), rng.randint(0, 2048)
        with open(os.path.join(folder, "f%07d" % i), "wb") as f:
            f.write(pool[start:start + size])
    open(done, "w", encoding="ascii").close()
    return tree


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quorsum", required=True)
    parser.add_argument("--counts", default="1000,20000,100000")
    parser.add_argument("--jobs", default="1,2,4,8,%d" % os.cpu_count())
    parser.add_argument("--reps", type=int, default=5)
    parser.add_argument("--trees")
    parser.add_argument("--hashdeep-up-to", type=int, default=100000)
    args = parser.parse_args()
    quorsum = os.path.abspath(args.quorsum)
    counts = [int(c) for c in args.counts.split(",")]
    jobs = [int(j) for j in args.jobs.split(",")]
    root = args.trees or tempfile.mkdtemp(prefix="quorsum-small-")
    os.makedirs(root, exist_ok=True)
    try:
        print("Processor: %s, %d cores (os.cpu_count)" % (processor(), os.cpu_count()))
        print()
        print("| files | tool | " + " | ".join("`-j %d`" % j for j in jobs) + " |")
        print("|---|---|" + "---|" * len(jobs))
        for count in counts:
            tree = os.path.basename(make_tree(root, count))
            subprocess.run("find %s -type f -exec cat {} + > /dev/null" % tree, shell=True, cwd=root, check=True)
            tools = [
                ("quorsum -r", "%s -j {j} -r %s" % (quorsum, tree)),
                ("xargs -P sha256sum", "find %s -type f -print0 | xargs -0 -n 500 -P {j} sha256sum" % tree),
            ]
            if count <= args.hashdeep_up_to:
                tools.append(("hashdeep -r", "hashdeep -c sha256 -j {j} -r %s" % tree))
            times = {name: [] for name, _ in tools}
            for j in jobs:
                # Interleaved: each tool at this count of jobs, in turn.
                for name, command in tools:
                    times[name].append(best(command.format(j=j), args.reps, root))
            for name, _ in tools:
                cells = []
                for i, t in enumerate(times[name]):
                    ratio = "" if name == "quorsum -r" else " (%.2f)" % (times["quorsum -r"][i] / t)
                    cells.append("%.4f%s" % (t, ratio))
                print("| %d | %s | %s |" % (count, name, " | ".join(cells)))
    finally:
        if not args.trees:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""quorsum's fixed costs against sha256sum and rhash: starting on one small file,
and checking a list of many small files.

Start-up: every tool hashes the same one-line file with SHA-256, the tools
interleaved run after run; the median and the best wall time are reported.
Lists: a SHA-256 list of LINES files of 100 bytes (written by sha256sum), all
cached, checked by each tool; the best wall time of the repetitions and the CPU
time (user + system) of that run are reported, with the CPU per line.
Languages (with --locales): the same list checked with a verdict word on every
line, by quorsum in the C locale and in each locale given, and by sha256sum in
the same ones, interleaved; a translated word costs a look-up per run, not per
line.

    quorsum_startup_bench.py --quorsum PATH [--runs 300] [--lines 1000000]
                             [--reps 3] [--workdir DIR] [--locales de_DE.UTF-8,...]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time


def run(command, cwd=None, env=None):
    """Wall seconds and CPU seconds (user + system) of one run, output discarded."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, cwd=cwd, env=env)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    if status != 0:
        raise SystemExit(f"failed ({status}): {' '.join(command)}")
    return seconds, usage.ru_utime + usage.ru_stime


def startup(tools, file, runs):
    walls = {name: [] for name in tools}
    for _ in range(runs):
        for name, command in tools.items():
            walls[name].append(run(command + [file])[0])
    return {name: (statistics.median(t), min(t)) for name, t in walls.items()}


def make_list(folder, lines):
    per_folder = 1000
    for n in range(lines):
        sub = os.path.join(folder, f"d{n // per_folder:04}")
        if n % per_folder == 0:
            os.makedirs(sub, exist_ok=True)
        with open(os.path.join(sub, f"f{n % per_folder:03}"), "wb") as f:
            f.write(os.urandom(100))
    listing = os.path.join(folder, "SHA256SUMS")
    with open(listing, "wb") as out:
        subprocess.run(f"find d* -type f | sort | xargs sha256sum", shell=True, cwd=folder, stdout=out, check=True)
    return listing


def languages(quorsum, folder, listing, lines, locales, reps):
    """-c with every verdict printed, in each locale."""
    best = {}
    for _ in range(reps):
        for locale in locales:
            env = dict(os.environ, LC_ALL=locale)
            env.pop("LANGUAGE", None)
            for name, command in (("quorsum -c", [quorsum, "-c", listing]), ("sha256sum -c", ["sha256sum", "-c", listing])):
                wall, cpu = run(command, cwd=folder, env=env)
                key = (name, locale)
                if key not in best or wall < best[key][0]:
                    best[key] = (wall, cpu)
    print(f"\nThe same list with a verdict on every line, by language; best of {reps}.\n")
    print("| tool | locale | wall (s) | CPU (s) | CPU per line (µs) | wall / C locale's |")
    print("|---|---|---:|---:|---:|---:|")
    for (name, locale), (wall, cpu) in best.items():
        print(f"| {name} | {locale} | {wall:.2f} | {cpu:.2f} | {cpu / lines * 1e6:.2f} | {wall / best[(name, 'C')][0]:.2f} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quorsum", required=True)
    parser.add_argument("--runs", type=int, default=300, help="start-up runs of each tool")
    parser.add_argument("--lines", type=int, default=1000000, help="lines of the checked list")
    parser.add_argument("--reps", type=int, default=3, help="repetitions of each list check")
    parser.add_argument("--workdir", default=None)
    parser.add_argument("--locales", default="", help="comma-separated locales to check the list in")
    args = parser.parse_args()
    quorsum = os.path.abspath(args.quorsum)
    work = tempfile.mkdtemp(prefix="quorsum-startup-", dir=args.workdir)
    try:
        one = os.path.join(work, "one-line.txt")
        with open(one, "w") as f:
            f.write("a line of text\n")
        tools = {"quorsum": [quorsum], "sha256sum": ["sha256sum"], "rhash": ["rhash", "--sha256"]}
        if shutil.which("b3sum"):
            tools["b3sum"] = ["b3sum"]
        times = startup(tools, one, args.runs)
        print(f"Start-up, one file of one line, SHA-256; {args.runs} runs of each, interleaved.\n")
        print("| tool | median (ms) | best (ms) | quorsum's median / this |")
        print("|---|---:|---:|---:|")
        for name, (median, best) in times.items():
            ratio = times["quorsum"][0] / median
            print(f"| {name} | {median * 1000:.2f} | {best * 1000:.2f} | {ratio:.2f} |")
        q, s, r = times["quorsum"][0], times["sha256sum"][0], times["rhash"][0]
        print(f"\nTarget: at most rhash's median ({'met' if q <= r else 'missed'}) "
              f"and at most 2 x sha256sum's ({'met' if q <= 2 * s else 'missed'}).\n")

        folder = os.path.join(work, "files")
        os.makedirs(folder)
        listing = make_list(folder, args.lines)
        subprocess.run(["sync"], check=True)
        subprocess.run(["sha256sum", "-c", "--quiet", listing], cwd=folder, check=True)  # cache them
        checks = {
            "quorsum -c": [quorsum, "-c", "--quiet", listing],
            "sha256sum -c": ["sha256sum", "-c", "--quiet", listing],
            "rhash -c": ["rhash", "-c", "--skip-ok", listing],
        }
        best = {name: None for name in checks}
        for _ in range(args.reps):
            for name, command in checks.items():
                wall, cpu = run(command, cwd=folder)
                if best[name] is None or wall < best[name][0]:
                    best[name] = (wall, cpu)
        print(f"A list of {args.lines} files of 100 bytes, cached; best of {args.reps}.\n")
        print("| tool | wall (s) | CPU (s) | CPU per line (µs) | wall / sha256sum -c |")
        print("|---|---:|---:|---:|---:|")
        reference = best["sha256sum -c"][0]
        for name, (wall, cpu) in best.items():
            print(f"| {name} | {wall:.2f} | {cpu:.2f} | {cpu / args.lines * 1e6:.2f} | {wall / reference:.2f} |")
        ratio = best["quorsum -c"][0] / reference
        print(f"\nTarget: at most 0.6 of sha256sum -c's wall time ({'met' if ratio <= 0.6 else 'missed'}: {ratio:.2f}).")
        if args.locales:
            languages(quorsum, folder, listing, args.lines, ["C"] + args.locales.split(","), args.reps)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

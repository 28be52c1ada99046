#!/usr/bin/env python3
"""quorsum against its peer tools (coreutils, rhash, b2sum, b3sum, xxhsum,
cksum, sum), side by side in one run.

Makes random files of the given sizes and a folder of 4 KiB files, reads them
once so they are cached (and written back, so no write-back runs during the
timing), then times every case with the tools interleaved (one repetition of
every case before the next) and reports the best wall time of each, the ratio
to the target's reference and the peak resident memory of every quorsum run.

    quorsum_bench.py --quorsum PATH [--sizes 256,1024] [--reps 3]
                     [--md2-reps 1] [--small-files 10000] [--workdir DIR]
"""
import argparse
import os
import shutil
import subprocess
import tempfile
import time

ELEVEN = ["md5", "md4", "crc32", "sha1", "sha224", "sha256", "sha384", "sha512",
          "tiger", "ripemd160", "whirlpool"]
FOUR = ["md5", "crc32", "sha1", "sha256"]
# quorsum's further algorithms and the peer tools that print them; the key is
# what follows quorsum's -a.
NEW_ALGORITHMS = {
    "sha3-224": {"rhash": ["rhash", "--sha3-224"]},
    "sha3-256": {"rhash": ["rhash", "--sha3-256"]},
    "sha3-384": {"rhash": ["rhash", "--sha3-384"]},
    "sha3-512": {"rhash": ["rhash", "--sha3-512"]},
    "blake2b": {"b2sum": ["b2sum"], "rhash": ["rhash", "--blake2b"]},
    "blake2b -l 256": {"b2sum": ["b2sum", "-l", "256"]},
    "blake2s": {"rhash": ["rhash", "--blake2s"]},
    "sm3": {"cksum": ["cksum", "-a", "sm3"]},
    "crc32c": {"rhash": ["rhash", "--crc32c"]},
    "xxh32": {"xxhsum": ["xxhsum", "-H0"]},
    "xxh64": {"xxhsum": ["xxhsum", "-H1"]},
    "xxh3": {"xxhsum": ["xxhsum", "-H3"]},
    "xxh128": {"xxhsum": ["xxhsum", "-H2"]},
    "blake3": {"b3sum": ["b3sum"]},
    "crc": {"cksum": ["cksum"]},
    "bsd": {"sum": ["sum", "-r"]},
    "sysv": {"sum": ["sum", "-s"]},
}
COREUTILS = {"md5": "md5sum", "sha1": "sha1sum", "sha224": "sha224sum", "sha256": "sha256sum",
             "sha384": "sha384sum", "sha512": "sha512sum"}


def run(command):
    """Wall seconds and peak resident KiB of one run, output discarded."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    if status != 0:
        raise SystemExit(f"failed ({status}): {' '.join(command)}")
    return seconds, usage.ru_maxrss


def processor_name():
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return "unknown processor"


def make_file(path, mib):
    with open(path, "wb") as f:
        for _ in range(mib):
            f.write(os.urandom(1 << 20))


def warm(paths):
    for path in paths:
        with open(path, "rb") as f:
            while f.read(1 << 24):
                pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quorsum", required=True)
    parser.add_argument("--sizes", default="256,1024", help="file sizes in MiB")
    parser.add_argument("--reps", type=int, default=3)
    parser.add_argument("--md2-reps", type=int, default=1, help="repetitions of the MD2 cases (10 MB/s)")
    parser.add_argument("--small-files", type=int, default=10000)
    parser.add_argument("--workdir", default=None)
    args = parser.parse_args()
    for tool in ["rhash", *COREUTILS.values()]:
        if shutil.which(tool) is None:
            raise SystemExit(f"{tool} is missing: scripts/bench.sh installs it")

    work = tempfile.mkdtemp(prefix="quorsum-bench-", dir=args.workdir)
    try:
        q = [args.quorsum]
        # case: (name, size label, {tool: command}, reference tools, target, reps)
        cases = []
        for mib in [int(s) for s in args.sizes.split(",")]:
            path = os.path.join(work, f"random-{mib}")
            make_file(path, mib)
            size = f"{mib} MiB"
            cases.append(("eleven shared with rhash", size,
                          {"quorsum": q + ["-a", ",".join(ELEVEN), path],
                           "rhash": ["rhash"] + [f"--{a}" for a in ELEVEN] + [path]}, ["rhash"], 0.6, args.reps))
            cases.append(("MD5+CRC32+SHA1+SHA256", size,
                          {"quorsum": q + ["-a", ",".join(FOUR), path],
                           "rhash": ["rhash"] + [f"--{a}" for a in FOUR] + [path]}, ["rhash"], 0.5, args.reps))
            for a in ELEVEN:
                tools = {"quorsum": q + ["-a", a, path], "rhash": ["rhash", f"--{a}", path]}
                if a in COREUTILS:
                    tools["coreutils"] = [COREUTILS[a], path]
                cases.append((a, size, tools, [t for t in tools if t != "quorsum"], 1.0, args.reps))
            # quorsum's further algorithms, each beside the peer tools that have it.
            for a, peers in NEW_ALGORITHMS.items():
                tools = {"quorsum": q + ["-a"] + a.split() + [path]}
                for peer, command in peers.items():
                    if shutil.which(command[0]):
                        tools[peer] = command + [path]
                cases.append((a, size, tools, [t for t in tools if t != "quorsum"], 1.0, args.reps))
            # A published list, checked: quorsum -c SHA256SUMS beside sha256sum -c.
            listing = os.path.join(work, f"SHA256SUMS-{mib}")
            with open(listing, "wb") as out:
                subprocess.run(["sha256sum", path], stdout=out, check=True)
            cases.append(("-c SHA256SUMS", size,
                          {"quorsum": q + ["-c", listing], "coreutils": ["sha256sum", "-c", listing]},
                          ["coreutils"], 1.05, args.reps))
            cases.append(("all sixteen vs MD2 alone", size,
                          {"quorsum": q + ["--all", path], "MD2 alone": q + ["-a", "md2", path]},
                          ["MD2 alone"], 1.05, args.md2_reps))
        folder = os.path.join(work, "small")
        os.mkdir(folder)
        for i in range(args.small_files):
            with open(os.path.join(folder, f"f{i:05d}"), "wb") as f:
                f.write(os.urandom(4096))
        cases.append((f"{args.small_files} files of 4 KiB, SHA-256", "-r",
                      {"quorsum": q + ["-a", "sha256", "-r", folder], "rhash": ["rhash", "--sha256", "-r", folder]},
                      ["rhash"], 0.6, args.reps))
        os.sync()
        warm([os.path.join(work, n) for n in os.listdir(work) if n.startswith("random-")])
        for name, _, tools, _, _, _ in cases:  # once each, untimed: caches and page tables
            if "MD2" not in name:
                for command in tools.values():
                    run(command)

        times = {}
        peak = 0
        for rep in range(max(args.reps, args.md2_reps)):
            for name, size, tools, _, _, reps in cases:
                if rep >= reps:
                    continue
                order = list(tools)
                order = order[rep % len(order):] + order[:rep % len(order)]
                for tool in order:
                    seconds, rss = run(tools[tool])
                    times.setdefault((name, size, tool), []).append(seconds)
                    if tool == "quorsum" or tools[tool][0] == args.quorsum:
                        peak = max(peak, rss)

        print(f"Best wall time of {args.reps} runs ({args.md2_reps} for the MD2 cases), "
              f"files cached, {os.cpu_count()} processors: {processor_name()}.\n")
        print("| case | input | quorsum (s) | reference (s) | ratio | target | met |")
        print("|---|---|---:|---:|---:|---:|---|")
        missed = 0
        for name, size, tools, references, target, _ in cases:
            mine = min(times[(name, size, "quorsum")])
            best = min(references, key=lambda t: min(times[(name, size, t)]))
            theirs = min(times[(name, size, best)])
            ratio = mine / theirs
            met = ratio <= target
            missed += not met
            others = ", ".join(f"{t} {min(times[(name, size, t)]):.3f}" for t in references)
            print(f"| {name} | {size} | {mine:.3f} | {others} | {ratio:.2f} | ≤ {target} | {'yes' if met else 'NO'} |")
        print(f"\nPeak resident memory of any quorsum run: {peak / 1024:.1f} MiB (target < 64 MiB: "
              f"{'met' if peak < 64 * 1024 else 'NOT met'}).")
        print(f"Targets missed: {missed}.")
        # The library each algorithm ran on, as quorsum says (weighed by the
        # untimed runs above where they repaid it).
        report = subprocess.run(q + ["--version"], stdout=subprocess.PIPE, text=True, check=True).stdout
        print("\n" + "\n".join("    " + line for line in report.splitlines()[1:]))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

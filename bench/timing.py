"""What the Python benchmarks share: the best wall time of a shell command
run a number of times, and the processor's name as /proc/cpuinfo gives it."""
import subprocess
import time


def best(command, reps, cwd):
    times = []
    for _ in range(reps):
        start = time.perf_counter()
        subprocess.run(command, shell=True, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        times.append(time.perf_counter() - start)
    return min(times)


def processor():
    with open("/proc/cpuinfo", encoding="utf-8") as info:
        for line in info:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return "unknown"

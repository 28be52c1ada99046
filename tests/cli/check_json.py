"""quorsum --json read by Python's json module: every line one object, the
digests those of coreutils' tools, every status of -c, --audit and --update,
a name that is not UTF-8 given back byte for byte, and the exit status the
text output has.

    check_json.py QUORSUM"""

import hashlib
import json
import os
import subprocess
import sys
import tempfile

QUORSUM = os.path.abspath(sys.argv[1])
failures = []


def expect(what, actual, expected):
    if actual != expected:
        failures.append("%s: got %r, expected %r" % (what, actual, expected))


def run(args, cwd):
    done = subprocess.run([QUORSUM] + args, cwd=cwd, capture_output=True)
    objects = [json.loads(line) for line in done.stdout.decode("utf-8").splitlines()]
    return objects, done.returncode


def text_status(args, cwd):
    return subprocess.run([QUORSUM] + args, cwd=cwd, capture_output=True).returncode


def tool(command, cwd):
    return subprocess.run(command, cwd=cwd, shell=True, capture_output=True, check=True).stdout


with tempfile.TemporaryDirectory() as root:
    def write(name, data):
        with open(os.path.join(os.fsencode(root), name), "wb") as f:
            f.write(data)

    write(b"a", b"alpha\n")
    write(b"with space", b"beta\n")
    latin1 = b"caf\xe9"  # not UTF-8
    write(latin1, b"gamma\n")

    # Printing: name, algorithm, digest (coreutils' own), size.
    objects, status = run(["--json", "-a", "sha256,md5", "a", "with space"], root)
    expect("printing status", status, 0)
    expect("printing count", len(objects), 4)
    for o in objects:
        data = open(os.path.join(root, o["name"]), "rb").read()
        expect("digest of " + o["name"], o["digest"], hashlib.new(o["algorithm"], data).hexdigest())
        expect("size of " + o["name"], o["size"], len(data))
    sha256sum = tool("sha256sum a", root).decode().split()[0]
    expect("sha256sum's digest", [o["digest"] for o in objects if o["name"] == "a" and o["algorithm"] == "sha256"],
           [sha256sum])

    # A name that is not UTF-8: the replacement in "name", the bytes in
    # "name_bytes", which open the file.
    objects, _ = run(["--json", os.fsdecode(latin1)], root)
    expect("non-UTF-8 name_bytes", bytes.fromhex(objects[0]["name_bytes"]), latin1)
    expect("non-UTF-8 name", objects[0]["name"], "caf\ufffd")

    # -c: ok, failed, missing, unreadable, unchecked.
    tool("sha256sum a 'with space' > SUMS && echo gone > gone && sha256sum gone >> SUMS && rm gone && "
         "mkdir folder && printf '%064d  folder\\n' 0 >> SUMS && "
         "echo 'MD6 (a) = 00112233445566778899aabbccddeeff' >> SUMS && echo changed >> 'with space'", root)
    objects, status = run(["--json", "-c", "SUMS"], root)
    expect("-c status as text", status, text_status(["-c", "SUMS"], root))
    expect("-c statuses", [(o["name"], o["status"]) for o in objects],
           [("a", "ok"), ("with space", "failed"), ("gone", "missing"), ("folder", "unreadable"), ("a", "unchecked")])
    expect("unreadable error", objects[3].get("error"), "Is a directory")
    expect("unchecked reason", objects[4].get("reason"), "no MD6 in quorsum")
    expect("expected digest", objects[0]["expected"], sha256sum)

    # --audit: moved and new; --update: new, and the list then checks.
    audit = os.path.join(root, "audit")
    os.makedirs(audit)
    tool("echo 1 > one && echo 2 > two && sha256sum one two > SHA256SUMS && mv two deux && echo 3 > three", audit)
    objects, status = run(["--json", "--audit", "SHA256SUMS"], audit)
    expect("--audit status as text", status, text_status(["--audit", "SHA256SUMS"], audit))
    expect("--audit", [(o["name"], o["status"], o.get("from")) for o in objects],
           [("one", "ok", None), ("deux", "moved", "two"), ("three", "new", None)])
    # New and moved files carry their digest, as sha256sum computes it.
    expect("--audit digests", {o["name"]: (o.get("algorithm"), o.get("digest")) for o in objects[1:]},
           {n: ("sha256", tool("sha256sum " + n, audit).decode().split()[0]) for n in ("deux", "three")})
    objects, status = run(["--json", "--update", "SHA256SUMS"], audit)
    expect("--update", sorted((o["name"], o["status"]) for o in objects), [("deux", "new"), ("three", "new")])
    expect("--update digests", {o["name"]: o["expected"] for o in objects},
           {n: tool("sha256sum " + n, audit).decode().split()[0] for n in ("deux", "three")})

    # A file the walk cannot read gets an object and counts against the run.
    if os.geteuid() == 0:
        tool("chmod 755 . && echo 4 > four && chmod 000 four", audit)
        done = subprocess.run(["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", QUORSUM, "--json",
                               "--audit", "SHA256SUMS"], cwd=audit, capture_output=True)
        objects = [json.loads(line) for line in done.stdout.decode().splitlines()]
        expect("--audit unreadable", [(o["name"], o["status"], o.get("error")) for o in objects
                                      if o["status"] == "unreadable"], [("four", "unreadable", "Permission denied")])
        expect("--audit unreadable counted", b"1 unreadable" in done.stderr, True)
        expect("--audit unreadable status", done.returncode, 1)

    # An unnamed list of SM3 lines (64 digits, first taken as SHA-256): once
    # a line matched as SM3, a changed file fails as an SM3 line, with the
    # SM3 digest cksum computes.
    sm3 = os.path.join(root, "sm3")
    os.makedirs(sm3)
    tool("for f in a b c d; do echo $f > $f; done && cksum -a sm3 --untagged a b c d > list && echo x > d", sm3)
    objects, status = run(["--json", "-c", "list"], sm3)
    expect("SM3 list statuses", [(o["name"], o["status"], o["algorithm"]) for o in objects],
           [("a", "ok", "sm3"), ("b", "ok", "sm3"), ("c", "ok", "sm3"), ("d", "failed", "sm3")])
    expect("SM3 failed digest", objects[3].get("digest"), tool("cksum -a sm3 --untagged d", sm3).decode().split()[0])

    # A moved file's listed name that is UTF-8 has no from_bytes; --json
    # takes no option about text lines.
    moved = os.path.join(root, "moved")
    os.makedirs(moved)
    tool("echo 1 > \u00e9t\u00e9 && sha256sum \u00e9t\u00e9 > SHA256SUMS && mv \u00e9t\u00e9 later", moved)
    objects, _ = run(["--json", "--audit", "SHA256SUMS"], moved)
    expect("UTF-8 from", [(o["status"], o.get("from"), "from_bytes" in o) for o in objects],
           [("moved", "\u00e9t\u00e9", False)])
    expect("--json -b", text_status(["--json", "-b", "a"], root), 1)

    # cksum's and sum's sums as their tools print them; a length's name.
    for algorithm, command in (("crc", "cksum"), ("bsd", "sum -r"), ("sysv", "sum -s")):
        objects, _ = run(["--json", "-a", algorithm, "a"], root)
        expect(algorithm + " digest", objects[0]["digest"], tool(command + " a", root).decode().split()[0])
    objects, _ = run(["--json", "-a", "blake2b", "-l", "256", "a"], root)
    expect("blake2b -l 256", (objects[0]["algorithm"], objects[0]["digest"]),
           ("blake2b-256", tool("b2sum -l 256 a", root).decode().split()[0]))

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("--json: every object as expected")

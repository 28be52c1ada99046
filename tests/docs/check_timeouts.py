"""Every CTest entry has a TIMEOUT of its own, as docs/testing.md says: a
test that hangs ends, and says which it was. Reads CTest's own listing.
    check_timeouts.py BUILD-DIR"""
import json
import subprocess
import sys

listing = json.loads(subprocess.run(["ctest", "--show-only=json-v1"], cwd=sys.argv[1], check=True,
                                    capture_output=True, text=True).stdout)
without = [test["name"] for test in listing["tests"]
           if not any(p["name"] == "TIMEOUT" for p in test.get("properties", []))]
if without:
    sys.exit("no TIMEOUT: " + ", ".join(without))
print("all %d tests have a TIMEOUT" % len(listing["tests"]))

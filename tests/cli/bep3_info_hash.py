#!/usr/bin/env python3
"""The info hash BEP 3 defines for a torrent of FILE alone: the SHA-1 of the
bencoded info dictionary (its keys sorted) holding the file's length, its
name without folders, the piece length and the SHA-1 of each piece.
  bep3_info_hash.py FILE PIECE-LENGTH"""
import hashlib
import os
import sys


def bencoded_bytes(value: bytes) -> bytes:
    return b"%d:%s" % (len(value), value)


def info_hash(path: str, piece_length: int) -> str:
    with open(path, "rb") as f:
        data = f.read()
    pieces = b"".join(hashlib.sha1(data[at:at + piece_length]).digest()
                      for at in range(0, len(data), piece_length))
    info = (b"d" + bencoded_bytes(b"length") + b"i%de" % len(data)
            + bencoded_bytes(b"name") + bencoded_bytes(os.fsencode(os.path.basename(path)))
            + bencoded_bytes(b"piece length") + b"i%de" % piece_length
            + bencoded_bytes(b"pieces") + bencoded_bytes(pieces) + b"e")
    return hashlib.sha1(info).hexdigest()


if __name__ == "__main__":
    print(info_hash(sys.argv[1], int(sys.argv[2])))

#!/usr/bin/env python3
"""Makes data/plewibnra-compact.txt from the national bank's directory "plewibnra.txt".

The published file has 32 tab-separated fields padded with spaces, in code page 852. The
program uses only a few of them (institution number and name, sort code, unit name, town,
street, postal code). This script keeps those fields, trims their padding and empties the
others, so the result keeps the published layout (32 fields, code page 852, no header) and
is read by the same import as a file a user downloads, at a fraction of the size.

Usage: scripts/compact-bank-directory.py PLEWIBNRA.TXT data/plewibnra-compact.txt
"""
import sys

KEPT = {1, 2, 5, 6, 8, 9, 10}  # 1-based columns the program reads
FIELDS = 32


def main(source, target):
    out = []
    with open(source, "rb") as f:
        for number, raw in enumerate(f.read().split(b"\n"), start=1):
            line = raw.rstrip(b"\r")
            if not line.strip():
                continue
            fields = line.split(b"\t")
            if len(fields) != FIELDS:
                sys.exit(f"{source}: line {number} has {len(fields)} fields, not {FIELDS}")
            out.append(b"\t".join(v.strip() if i + 1 in KEPT else b"" for i, v in enumerate(fields)))
    with open(target, "wb") as f:
        f.write(b"\n".join(out) + b"\n")
    print(f"{target}: {len(out)} units")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])

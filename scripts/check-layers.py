#!/usr/bin/env python3
"""Checks that no file of src/ includes a header of a higher layer.

Usage: check-layers.py SRC_DIR LAYER [LAYER ...]   (the layers from the lowest up)

A file in src/<layer>/ (logic) may include the logic of its own layer and of the layers
below; a file in src/<layer>/ui/ (windows) may also include the windows of its own layer and
of the layers below. Logic never includes windows. Every offending #include is listed with
its file and line; the exit code is 1 when there is one.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def place(path, ranks):
    """(rank, is_ui) of a path relative to src/, or None when it is in no layer."""
    parts = path.split('/')
    if len(parts) < 2 or parts[0] not in ranks:
        return None
    return ranks[parts[0]], len(parts) > 2 and parts[1] == 'ui'


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src, layers = argv[1], argv[2:]
    ranks = {name: i for i, name in enumerate(layers)}
    faults = []
    for folder, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.relpath(os.path.join(folder, name), src).replace(os.sep, '/')
            own = place(path, ranks)
            if own is None:
                if path.split('/')[0] not in ('.',):
                    faults.append(f'{path}: the folder {path.split("/")[0]}/ is not a layer')
                continue
            with open(os.path.join(folder, name), encoding='utf-8') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = place(m.group(1), ranks)
                    if target is None:
                        continue  # a generated or a library header
                    if target[0] > own[0]:
                        faults.append(f'{path}:{number}: includes "{m.group(1)}" of the higher '
                                      f'layer {layers[target[0]]}')
                    elif target[1] and not own[1]:
                        faults.append(f'{path}:{number}: logic includes the window header '
                                      f'"{m.group(1)}"')
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} include(s) against the layer order: {" < ".join(layers)}')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

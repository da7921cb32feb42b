#!/usr/bin/env python3
"""Fails on an #include that runs up the floors of docs/architecture.md.

The table of floors is the markdown table in the architecture notes whose
header starts with "| floor | folder |". A source file belongs to the row of
the longest folder that contains it; an include may point into its own row or
to a row on a lower floor, never sideways or up.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ROW = re.compile(r'^\|\s*(\d+)\s*\|\s*`([^`]+)`\s*\|')


def read_floors(doc):
    floors = {}
    in_table = False
    with open(doc, encoding='utf-8') as f:
        for line in f:
            if re.match(r'^\|\s*floor\s*\|\s*folder\s*\|', line):
                in_table = True
                continue
            if in_table:
                if not line.startswith('|'):
                    break
                m = ROW.match(line)
                if m:
                    floors[m.group(2).strip('/')] = int(m.group(1))
    return floors


def row_of(folder, floors):
    while True:
        if folder in floors:
            return folder
        if not folder:
            return None
        folder = os.path.dirname(folder)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--src', default=os.path.join(here, '..', 'src'))
    ap.add_argument('--table', default=os.path.join(here, '..', 'docs', 'architecture.md'))
    args = ap.parse_args()

    floors = read_floors(args.table)
    if not floors:
        print(f'{args.table}: no table of floors ("| floor | folder |")', file=sys.stderr)
        return 2
    src = os.path.abspath(args.src)
    errors = []
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src)
            own = row_of(os.path.dirname(rel), floors)
            if own is None:
                errors.append(f'src/{rel}: its folder has no floor in the table')
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or not os.path.isfile(os.path.join(src, m.group(1))):
                        continue
                    target = row_of(os.path.dirname(m.group(1)), floors)
                    if target is None or target == own:
                        continue
                    if floors[target] >= floors[own]:
                        errors.append(f'src/{rel}:{number}: includes "{m.group(1)}" ({target}/, floor '
                                      f'{floors[target]}) from {own}/ (floor {floors[own]})')
    for e in sorted(errors):
        print(e)
    if errors:
        print(f'{len(errors)} include(s) against the floors of {os.path.relpath(args.table)}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that no folder of the program includes a folder above it, nor a
sibling screen folder: each layer may include only itself and the layers
below it (docs/architecture.md has the table).

    check_layers.py SOURCE_DIR
"""
import pathlib
import re
import sys

SCREEN = {"base", "bank", "kit", "context"}
BELOW = {
    "base": set(),
    "bank": {"base"},
    "kit": {"base"},
    "context": {"base", "bank", "kit"},
    "welcome": SCREEN,
    "setup": SCREEN,
    "run": SCREEN,
    "results": SCREEN,
    "viewers": SCREEN,
    "shell": SCREEN | {"welcome", "setup", "run", "results", "viewers"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def main() -> int:
    source = pathlib.Path(sys.argv[1])
    faults = []
    files = 0
    for layer, allowed in BELOW.items():
        for path in sorted((source / layer).rglob("*")):
            if path.suffix not in {".h", ".cpp"}:
                continue
            files += 1
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match.group(1) in BELOW and match.group(1) not in allowed | {layer}:
                    faults.append(f"{path.relative_to(source)}:{number}: {layer}/ includes {match.group(1)}/")
    for fault in faults:
        print(fault)
    print(f"layers: {files - len({f.split(':')[0] for f in faults})} passed, "
          f"{len({f.split(':')[0] for f in faults})} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

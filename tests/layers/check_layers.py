#!/usr/bin/env python3
"""Checks the program's layers against the graph the build linked them in:
the links form no cycle, so every layer stands below the layers that link
it, and no source of a layer includes a header of a layer it does not link,
directly or through the layers it links (one above it, or a sibling). The
build refuses such an include too, each layer seeing only its own include
root and those of the layers it links; this names every one at once, and
also in headers no source includes.

    check_layers.py SOURCE_DIR GRAPH

GRAPH is the file the build writes (BUILD_DIR/layers/graph.txt), a layer a
line: LIBRARY FOLDER... links LIBRARY...; a FOLDER may be a part of a
folder (bank/model), which then belongs to that layer alone.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_graph(path: pathlib.Path) -> tuple[dict[str, list[str]], dict[str, list[str]]]:
    """The folders of each layer and the layers each links."""
    folders, links = {}, {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        words = line.split()
        split = words.index("links")
        folders[words[0]] = words[1:split]
        links[words[0]] = words[split + 1:]
    return folders, links


def cycle(links: dict[str, list[str]]) -> list[str]:
    """A cycle of links, if there is one."""
    state: dict[str, str] = {}
    path: list[str] = []

    def visit(layer: str) -> list[str]:
        state[layer] = "open"
        path.append(layer)
        for below in links[layer]:
            if state.get(below) == "open":
                return path[path.index(below):] + [below]
            if below not in state and (found := visit(below)):
                return found
        path.pop()
        state[layer] = "done"
        return []

    for layer in links:
        if layer not in state and (found := visit(layer)):
            return found
    return []


def seen_from(layer: str, links: dict[str, list[str]]) -> set[str]:
    """The layer and every layer it links, directly or not."""
    seen, todo = set(), [layer]
    while todo:
        current = todo.pop()
        if current not in seen:
            seen.add(current)
            todo.extend(links[current])
    return seen


def under(path: str, folder: str) -> bool:
    return path == folder or path.startswith(folder + "/")


def owner(path: str, folders: dict[str, list[str]]) -> str | None:
    """The layer whose folder holds `path` most closely."""
    best, best_folder = None, ""
    for layer, own in folders.items():
        for folder in own:
            if under(path, folder) and len(folder) > len(best_folder):
                best, best_folder = layer, folder
    return best


def main() -> int:
    source = pathlib.Path(sys.argv[1])
    folders, links = read_graph(pathlib.Path(sys.argv[2]))
    faults = []
    if found := cycle(links):
        faults.append("the layers link in a cycle: " + " -> ".join(found))
    tops = sorted({folder.split("/")[0] for own in folders.values() for folder in own})
    files = 0
    for top in tops:
        for path in sorted((source / top).rglob("*")):
            if path.suffix not in {".h", ".cpp"}:
                continue
            name = path.relative_to(source).as_posix()
            layer = owner(name, folders)
            if layer is None:
                continue
            files += 1
            visible = [folder for seen in seen_from(layer, links) for folder in folders[seen]]
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or match.group(1).split("/")[0] not in tops:
                    continue
                included = match.group(1)
                if not any(under(included, folder) for folder in visible):
                    faults.append(f"{name}:{number}: {layer} includes {included}, "
                                  f"of {owner(included, folders) or 'no layer'}, which it does not link")
    for fault in faults:
        print(fault)
    print(f"layers: {len(folders)} layers, {files} files, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

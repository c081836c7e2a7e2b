#!/usr/bin/env python3
"""Keeps the include graph a stack.

The layers of core/ are read from the list between the "layers:begin" and "layers:end" markers of
core/README.md, lowest first. A file may include headers of its own layer and of any layer below it; engine/
and nrbf/ never include core/. Also fails on any include cycle between files.
Usage: check-layers.py [REPO]   (exit 1 and one line per fault)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:core|engine|nrbf)/[^"]+)"')
ITEM = re.compile(r"^\s*\d+\.\s+`([^`]+)`")


def read_layers(repo):
    layers, inside = [], False
    with open(os.path.join(repo, "core", "README.md"), encoding="utf-8") as readme:
        for line in readme:
            if "layers:begin" in line:
                inside = True
            elif "layers:end" in line:
                break
            elif inside:
                match = ITEM.match(line)
                if match:
                    # One layer may name several folders that do not include each other: "ui/menu, ui/hub".
                    layers.append([name.strip().rstrip("/") for name in match.group(1).split(",")])
    if not layers:
        sys.exit("check-layers: no layer list between layers:begin and layers:end in core/README.md")
    return layers


def sources(repo):
    for top in ("core", "engine", "nrbf"):
        for folder, _, names in os.walk(os.path.join(repo, top)):
            for name in sorted(names):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(folder, name), repo).replace(os.sep, "/")


def main():
    repo = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    layers = read_layers(repo)
    rank = {}
    for index, folders in enumerate(layers):
        for folder in folders:
            rank[folder] = index

    def module_of(path):
        if not path.startswith("core/"):
            return None
        folder = os.path.dirname(path)[len("core/"):]
        while folder and folder not in rank:
            folder = os.path.dirname(folder)
        return folder if folder in rank else ""

    faults = []
    graph = {}
    files = list(sources(repo))
    for path in files:
        graph[path] = []
        with open(os.path.join(repo, path), encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                graph[path].append(target)
                where = f"{path}:{number}: includes {target}"
                if not path.startswith("core/"):
                    if target.startswith("core/"):
                        faults.append(f"{where}: {path.split('/')[0]}/ sits below core/")
                    continue
                if not target.startswith("core/"):
                    continue
                mine, theirs = module_of(path), module_of(target)
                if mine == "" or theirs == "":
                    faults.append(f"{where}: folder not in the layer list of core/README.md")
                elif rank[theirs] > rank[mine]:
                    faults.append(f"{where}: {theirs} is above {mine}")
                elif rank[theirs] == rank[mine] and theirs != mine:
                    faults.append(f"{where}: {theirs} and {mine} share a layer and may not include each other")

    # Include cycles between files (headers and sources alike).
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for target in graph.get(node, []):
            if target not in graph:
                continue
            if state.get(target) == 1:
                cycle = stack[stack.index(target):] + [target]
                faults.append("include cycle: " + " -> ".join(cycle))
            elif target not in state:
                visit(target)
        stack.pop()
        state[node] = 2

    sys.setrecursionlimit(10000)
    for path in files:
        if path not in state:
            visit(path)

    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layers: {len(faults)} fault(s)")
        return 1
    print(f"check-layers: {len(files)} files, {len(layers)} layers, no upward include, no cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Fails when the folders of the game's code include each other in a cycle.

Every `#include "..."` in app/, content/, game/ and engine/ is an edge from the including file's
folder to the included file's folder. Folders are compared at every depth (engine/ against game/,
game/salon against game/tools, engine/platform/sdl against engine/platform), so a cycle anywhere
between sibling folders is reported with the includes that make it.

  scripts/include_cycles.py            check, exit 1 on a cycle
  scripts/include_cycles.py --graph    print the folder graph as well
"""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOP = ("app", "content", "game", "engine")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def source_files():
    for top in TOP:
        for folder, _, names in os.walk(os.path.join(ROOT, top)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(folder, name), ROOT)


def resolve(including, target):
    """The repo-relative path an include names, or None when it is not one of ours."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), target))
    if os.path.isfile(os.path.join(ROOT, beside)):
        return beside
    if os.path.isfile(os.path.join(ROOT, target)):
        return os.path.normpath(target)
    return None


def sibling_pair(a, b):
    """The two sibling folders under the deepest folder a and b share, or None if one holds the other."""
    pa, pb = a.split("/")[:-1], b.split("/")[:-1]
    i = 0
    while i < len(pa) and i < len(pb) and pa[i] == pb[i]:
        i += 1
    if i == len(pa) or i == len(pb):
        return None  # same folder, or one folder includes from inside itself
    return "/".join(pa[: i + 1]), "/".join(pb[: i + 1])


def main():
    edges = defaultdict(list)  # (from folder, to folder) -> [file -> file]
    for path in source_files():
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for target in INCLUDE.findall(text):
            resolved = resolve(path, target)
            if resolved is None:
                continue
            pair = sibling_pair(path, resolved)
            if pair:
                edges[pair].append(f"{path} -> {resolved}")

    if "--graph" in sys.argv:
        for (a, b), why in sorted(edges.items()):
            print(f"{a} -> {b}: {len(why)}")

    # Sibling folders only ever meet siblings, so a cycle is a strongly connected set among them.
    graph = defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
    cycles = strongly_connected(graph)
    for group in cycles:
        print("include cycle between: " + ", ".join(sorted(group)), file=sys.stderr)
        for (a, b), why in sorted(edges.items()):
            if a in group and b in group:
                for line in why[:5]:
                    print(f"  {line}", file=sys.stderr)
                if len(why) > 5:
                    print(f"  ... and {len(why) - 5} more {a} -> {b}", file=sys.stderr)
    if cycles:
        return 1
    print(f"include_cycles: {len(graph)} folders include others, no cycle")
    return 0


def strongly_connected(graph):
    """Tarjan's algorithm; returns the groups of two or more folders that reach each other."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = set()
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.add(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(group)

    sys.setrecursionlimit(10000)
    for v in list(graph):
        if v not in index:
            visit(v)
    return groups


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs clang-tidy over source files, skipping each one that already passed with the same inputs.

Usage: scripts/lib/tidy_cached.py BUILD_DIR CACHE_DIR FILE...

A file's inputs are what clang-tidy reads for it: the file and every header that it includes,
that is, the files that the compiler named when BUILD_DIR's Ninja last built its object (`ninja
-t deps`), which the build just before has brought up to date; its compile command in
BUILD_DIR/compile_commands.json; every .clang-tidy above the file; and clang-tidy's version. A file
whose object Ninja holds no current list for is read as preprocessed by its compile command
instead, with comments (NOLINT markers) and macro definitions. Paths inside the source tree are
made relative to it, so that every clone of the same commit shares the cache. Only a pass is
remembered, as an empty file in CACHE_DIR named by the digest of the inputs: findings are always
reported afresh.

Exits non-zero if clang-tidy reports anything for any file, or if a file has no compile command.
"""
import concurrent.futures
import functools
import hashlib
import json
import os
import shlex
import subprocess
import sys

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def preprocess_command(arguments):
    """The compile command turned into one that writes the preprocessed source to stdout."""
    command, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
        elif argument == "-o":
            skip = True
        elif argument != "-c":
            command.append(argument)
    return command + ["-E", "-C", "-dD", "-o", "-"]


def tidy_configs(path):
    """The contents of every .clang-tidy from the file's folder up to the root of the tree."""
    contents, folder = [], os.path.dirname(path)
    while folder.startswith(ROOT):
        config = os.path.join(folder, ".clang-tidy")
        if os.path.exists(config):
            with open(config, "rb") as f:
                contents.append(f.read())
        folder = os.path.dirname(folder)
    return contents


def object_inputs(build):
    """{object: the files that the compiler read for it}, absolute, for every object whose list in
    Ninja's log is current."""
    build = os.path.abspath(build)
    listing = subprocess.run(["ninja", "-C", build, "-t", "deps"], stdout=subprocess.PIPE, text=True,
                             check=True).stdout
    inputs, current = {}, None
    for line in listing.splitlines():
        if line.startswith(" "):
            if current is not None:
                current.append(os.path.normpath(os.path.join(build, line.strip())))
        elif line:
            name, _, status = line.partition(": #deps")
            current = [] if status.endswith("(VALID)") else None
            if current is not None:
                inputs[os.path.normpath(os.path.join(build, name))] = current
    return inputs


def object_of(arguments, directory):
    return os.path.normpath(os.path.join(directory, arguments[arguments.index("-o") + 1]))


@functools.lru_cache(maxsize=None)
def file_digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).digest()


def inputs_digest(entry, version, inputs):
    arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    read = inputs.get(object_of(arguments, entry["directory"])) if "-o" in arguments else None
    if read is None:
        sources = [subprocess.run(preprocess_command(arguments), cwd=entry["directory"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout]
    else:
        sources = [path.encode() + file_digest(path) for path in read]
    digest = hashlib.sha256()
    for part in [version, " ".join(arguments).encode(), *tidy_configs(entry["file"]), *sources]:
        digest.update(part.replace(ROOT.encode(), b"<root>"))
        digest.update(b"\0")
    return digest.hexdigest()


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.split("\n\n")[1])
    build, cache, files = sys.argv[1], sys.argv[2], [os.path.realpath(f) for f in sys.argv[3:]]
    os.makedirs(cache, exist_ok=True)
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = {os.path.realpath(os.path.join(e["directory"], e["file"])): e for e in json.load(f)}
    version = subprocess.run(["clang-tidy", "--version"], stdout=subprocess.PIPE, check=True).stdout
    inputs = object_inputs(build)

    def check(path):
        """(what to show, or None if it passed; whether the cache answered)."""
        entry = entries.get(path)
        if entry is None:
            return f"{path}: not in {build}/compile_commands.json\n", False
        passed = os.path.join(cache, inputs_digest(entry, version, inputs))
        if os.path.exists(passed):
            return None, True
        run = subprocess.run(["clang-tidy", "-p", build, "--quiet", path],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            return run.stdout, False
        open(passed, "w").close()
        return None, False

    failed = cached = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        for findings, from_cache in pool.map(check, files):
            cached += from_cache
            if findings is not None:
                failed += 1
                print(findings, end="", flush=True)
    print(f"clang-tidy: {len(files)} files, {cached} unchanged since they passed, "
          f"{len(files) - cached - failed} passed afresh, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

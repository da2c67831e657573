"""Prints the code sections of the functions that callgrind saw run in the given program.

Usage: sections.py PROGRAM RUN.cg...  The sections are named as g++ -ffunction-sections names
them: ".text." and the symbol, static initialisers under ".text.startup." and the cold parts of
a function under ".text.unlikely."; sorted, so that the list changes only where the code did.
"""
import os
import re
import sys

DEFINITION = re.compile(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$")
SYMBOL = re.compile(r"^[A-Za-z_][A-Za-z0-9_.$]*$")
ALIAS = re.compile(r"([CD])1E")
COLD = re.compile(r"^(.*)\.cold(?:\.\d+)?$")


def functions_run(path, program):
    objects, functions, names = {}, {}, set()
    current = None
    with open(path, encoding="utf-8", errors="replace") as run:
        for line in run:
            match = DEFINITION.match(line.rstrip("\n"))
            if not match:
                continue
            kind, number, name = match.groups()
            table = objects if kind.endswith("ob") else functions
            if name:
                table[number] = name
            if kind == "ob":
                current = objects.get(number)
            elif kind == "fn" and current and os.path.realpath(current) == program:
                names.add(functions.get(number, ""))
    # Addresses without a symbol, and callgrind's own entries, have no section of their own.
    return {name for name in names if SYMBOL.match(name)}


def sections(name):
    cold = COLD.match(name)
    if cold:
        return [".text.unlikely." + cold.group(1)]
    if name == "main" or name.startswith("_GLOBAL__sub_I_"):
        return [".text.startup." + name]
    # A complete-object constructor or destructor is an alias in its base-object twin's section.
    twin = ALIAS.sub(lambda m: m.group(1) + "2E", name, count=1)
    return [".text." + name] + ([".text." + twin] if twin != name else [])


def main():
    program = os.path.realpath(sys.argv[1])
    names = set()
    for path in sys.argv[2:]:
        names |= functions_run(path, program)
    for line in sorted({line for name in names for line in sections(name)}):
        print(line)


if __name__ == "__main__":
    main()

"""Runs a program in a desktop session of its own with the accessibility bus, but no screen reader
(orca_session.OrcaSession without Orca), and exits with the program's status: for tests of what a
program sends over AT-SPI while accessibility is on.

Usage: run_in_session.py PROGRAM [ARGUMENT...]
"""

import os
import sys

import orca_session


def main():
    with orca_session.OrcaSession(orca=False) as session:
        program = session.start(sys.argv[1:], env={name: value for name, value in os.environ.items()
                                                   if name not in session.env})
        return program.wait()


if __name__ == '__main__':
    sys.exit(main())

"""The table of steps against the desktop program, under Orca.

    python3 desktop_test.py PROGRAM
"""
import sys

from runner import Target, main


class Desktop(Target):
    name = "desktop"

    def __init__(self, program):
        self.program = program

    def start(self, session):
        session.launch([self.program])


if __name__ == "__main__":
    main(Desktop(sys.argv[1]))

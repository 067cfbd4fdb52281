"""The table of steps against the desktop program, under Orca.

    python3 desktop_test.py PROGRAM [--listen]
"""
import sys

from runner import Target, main


class Desktop(Target):
    name = "desktop"

    def __init__(self, program):
        self.program = program

    def start(self, session):
        session.launch([self.program])

    def check(self, session):
        # The description's text reaches Orca in one piece as the window opens, not run by run.
        debug = session.debug_text()
        openings = debug.count("window:activate for [dialog | Opis programu]")
        inserts = debug.count("object:text-changed:insert for [text | Tekst opisu]")
        assert openings and inserts <= openings, f"{inserts} text insertions in {openings} openings"


if __name__ == "__main__":
    main(Desktop(sys.argv[1]))

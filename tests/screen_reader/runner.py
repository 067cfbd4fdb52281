"""Runs the table of steps against one target: an edition of the program in one engine.

A target says how the program starts and how a key reaches it; everything else is the table's.
A runner for a new target is a small file:

    class Firefox(Target):
        name = "firefox"
        def start(self, session):
            ...start the browser on the page in `session`, click into the page...

    if __name__ == "__main__":
        main(Firefox())
"""
import sys
import time

from session import SPEECH_DEADLINE, ScreenReaderSession, SpeechTimeout
from steps import START, STEPS, WAIT


class Target:
    name = ""
    # Texts of the table that the screen reader cannot say in this target, whatever the program
    # does: each target that has some says why.
    unheard = ()
    # Time from the start of the program to Orca's first words about it.
    start_timeout = 30

    def start(self, session):
        """Starts the program in `session` and brings the keyboard into it; returns at once. The
        table's first row then waits for what Orca says about it."""
        raise NotImplementedError

    def key(self, session, key):
        """Presses `key` in the program; a target whose engine takes a key otherwise may say so."""
        session.key(key)

    def check(self, session):
        """After the last row: checks of the target's own on what the session saw (Orca's debug
        file: session.debug_text())."""


class StepFailed(AssertionError):
    pass


def run(target, steps=STEPS, language="pl_PL.UTF-8", listen=False):
    """Runs every row of `steps` meant for `target`; returns what Orca said at each, as (row,
    utterances). Fails at the first row whose texts Orca did not say in time, with the transcript;
    with `listen`, goes on past such a row, its utterances marked "(missing ...)"."""
    record = []
    with ScreenReaderSession(language) as session:
        for number, step in enumerate(steps, 1):
            if step.targets and target.name not in step.targets:
                continue
            since = session.mark()
            started = time.monotonic()
            if step.key == START:
                target.start(session)
                timeout = target.start_timeout
            else:
                if step.key != WAIT:
                    target.key(session, step.key)
                timeout = step.within or SPEECH_DEADLINE
            says = tuple(text for text in step.says if text not in target.unheard)
            try:
                said = session.wait_said(says, since, timeout, started)
            except SpeechTimeout as e:
                if not listen:
                    raise StepFailed(f"{target.name}, row {number} ({step.key}: {step.note}): {e}\n"
                                     f"what Orca said before:\n{_format(record)}") from None
                said = session.transcript(since) + [f"(missing {list(step.says)})"]
            record.append((step, said))
        if not listen:
            target.check(session)
    return record


def _format(record):
    return "\n".join(f"  {step.key:>10}  {' | '.join(said)}" for step, said in record)


def main(target):
    """The command line of a runner: runs the table, prints what Orca said at each row. With
    --listen it runs every row whatever Orca says, and only prints it."""
    listen = "--listen" in sys.argv
    try:
        record = run(target, listen=listen)
    except AssertionError as e:
        print(e, file=sys.stderr)
        sys.exit(1)
    print(_format(record))
    if not listen:
        print(f"{len(record)} rows passed")

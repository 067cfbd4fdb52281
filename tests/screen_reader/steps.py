"""What a screen reader user hears, step by step: the key, and what Orca must say after it.

The table is written once and run against every edition and engine (a runner per target). A row
names only the program's own texts: its Polish names, values with their units, its messages.
Orca's own words (roles such as "suwak", states) differ between toolkits and follow Orca's locale;
where a row needs one it asks for it in English through `orca()`, which gives Orca's translation.
"""
import gettext
from dataclasses import dataclass

# The first row's "key": the target starts the program and brings the keyboard into it.
START = "start"


@dataclass(frozen=True)
class Step:
    key: str  # as xdotool names it ("alt+s", "Tab"), or START
    says: tuple  # what Orca must say after the key, in this order
    note: str = ""  # what the step does, for the failure message
    targets: tuple = ()  # the targets the row is for; empty for every one


def orca(english, language="pl"):
    """One of Orca's own words or messages, as Orca says it in `language`."""
    return gettext.translation("orca", languages=[language], fallback=True).gettext(english)


STEPS = (
    Step(START, ("Sprezolin", "Masa"), "the main window, the mass slider focused"),
    Step("Tab", ("Amplituda",), "to the amplitude slider"),
    Step("Tab", ("Współczynnik sprężystości",), "to the spring-constant slider"),
    Step("Tab", ("Masa",), "back to the mass slider"),
    Step("alt+m", ("Opis programu",), "the help menu opens on its first item"),
    Step("Down", ("O programie",), "its second item"),
    Step("Return", ("O programie", "OK"), "the about window opens, its OK button focused"),
    Step("Return", ("Sprezolin", "Masa"), "OK closes it, back to the mass slider"),
)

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
# A row's "key" when it presses none: it waits for what the program says by itself.
WAIT = "wait"


@dataclass(frozen=True)
class Step:
    key: str  # as xdotool names it ("alt+s", "Tab"), or START or WAIT
    says: tuple  # what Orca must say after the key, in this order
    note: str = ""  # what the step does, for the failure message
    targets: tuple = ()  # the targets the row is for; empty for every one
    within: float = None  # seconds it may take (WAIT); None: a key's deadline


def orca(english, language="pl"):
    """One of Orca's own words or messages, as Orca says it in `language`."""
    return gettext.translation("orca", languages=[language], fallback=True).gettext(english)


STEPS = (
    Step(START, ("Sprezolin", "Masa", "0.010 kg"), "the main window, the mass slider focused"),
    Step("alt+s", ("Error", "Wybierz amplitudę drgań różną od zera !", "OK"),
         "Start at amplitude 0: the error box, its caption and message"),
    Step("Return", ("Masa",), "OK closes it, back to the mass slider"),
    # The sliders as their labels show them: the layout's caption until a slider first moves.
    Step("Tab", ("Amplituda", "0 %"), "to the amplitude slider"),
    Step("Right", ("1 %",), "one step up"),
    Step("End", ("100 %",), "to the top"),
    Step("Tab", ("Współczynnik sprężystości", "0.10 N/m"), "to the spring-constant slider"),
    Step("Right", ("0,11 N/m",), "one step up, with the decimal comma of the Polish settings"),
    Step("Tab", ("Masa", "0.010 kg"), "back to the mass slider"),
    Step("Right", ("0,011 kg",), "one step up"),
    # The menu bar, and the help menu at the first Alt+M, however quickly it is typed.
    Step("alt", ("Start",), "Alt alone goes to the menu bar"),
    Step("Escape", ("Masa",), "and Esc back"),
    Step("alt+m", ("Opis programu",), "the help menu opens on its first item"),
    Step("Return", ("Opis programu", "OK"), "the description window opens, its OK button focused"),
    Step("Tab", ("Tekst opisu",), "to its text, from the first line"),
    Step("Down", ("Działającą na ciało siłę F, która jest proporcjonalna do",), "read line by line"),
    Step("Down", ("przesunięcia y ciała od początku układu",), "the next line"),
    Step("Tab", ("OK",), "back to OK"),
    Step("Return", ("Masa",), "OK closes the window, back to the mass slider"),
    Step("alt+m", ("Opis programu",), "the help menu again"),
    Step("Down", ("O programie",), "its second item"),
    Step("Return", ("O programie", "OK"), "the about window opens, its OK button focused"),
    Step("Tab", ("Warunki używania", "Program Sprezolin jest własnością jego autorów"), "to the terms of use"),
    Step("Down", ("i jest rozpowszechniany jako freeware.",), "read line by line"),
    Step("Tab", ("OK",), "back to OK"),
    Step("Return", ("Masa",), "OK closes it, back to the mass slider"),
    # A run: its changes are told, and the focus is never left on a disabled slider.
    Step("Tab", ("Amplituda", "100 %"), "to the amplitude slider"),
    Step("alt+s", ("Sprężyna z kulką", "Przebieg rozpoczęty"),
         "Start: the spring picture holds the focus while the sliders are held"),
    Step("alt+p", ("Przebieg wstrzymany",), "Pauza"),
    Step("alt+k", ("Przebieg wznowiony",), "Kontynuacja"),
    Step(WAIT, ("Amplituda", "0 %", "Przebieg zakończony, amplituda 0 %"),
         "the run ends by itself: the amplitude slider has the focus back, at 0 %", within=10),
    Step("Tab", ("Współczynnik sprężystości", "0,11 N/m"), "the sliders are free again"),
    # Koniec: the desktop program ends; the page leaves its notice, whose link has the focus.
    Step("alt+o", ("Uruchom ponownie", "Program Sprezolin został zakończony."),
         "Koniec: the end notice, its link focused", targets=("firefox", "webkit")),
)

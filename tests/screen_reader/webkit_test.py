"""The table of steps against the web edition in WebKitGTK's MiniBrowser, under Orca.

    python3 webkit_test.py PAGE_FOLDER
"""
import sys

from runner import Target, main
from web_page import page_address, window_of

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


class WebKit(Target):
    name = "webkit"
    # Orca 43 presents no live region in WebKitGTK: its script for it has no live-region support,
    # and WebKit sends it nothing it would speak (a role="alert" is a notification there, which
    # Orca speaks only as its "showing" state changes, and WebKit sends only children-changed).
    unheard = ("Przebieg rozpoczęty", "Przebieg wstrzymany", "Przebieg wznowiony", "Przebieg zakończony, amplituda 0 %")

    def __init__(self, page):
        self.address = page_address(page)

    def start(self, session):
        # The page's language is the environment's locale's (the session's, pl_PL.UTF-8). The
        # keyboard is in the page as it loads: a click there would take the focus from the window.
        session.launch([MINIBROWSER, self.address])
        window_of(session, "^Sprezolin")


if __name__ == "__main__":
    main(WebKit(sys.argv[1]))

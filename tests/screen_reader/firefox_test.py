"""The table of steps against the web edition in Firefox ESR, under Orca.

    python3 firefox_test.py PAGE_FOLDER
"""
import sys

from runner import Target, main
from web_page import page_address, window_of

# A fresh profile: no first-run pages or questions in the page's way, the page in Polish.
USER_JS = {
    "browser.aboutwelcome.enabled": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "startup.homepage_welcome_url": "",
    "startup.homepage_welcome_url.additional": "",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "browser.sessionstore.resume_from_crash": False,
    "intl.accept_languages": "pl-PL",
}


def pref(value):
    return "true" if value is True else "false" if value is False else f'"{value}"'


class Firefox(Target):
    name = "firefox"

    def __init__(self, page):
        self.address = page_address(page)

    def start(self, session):
        profile = session.folder("firefox-profile")
        with open(f"{profile}/user.js", "w") as f:
            f.writelines(f'user_pref("{name}", {pref(value)});\n' for name, value in USER_JS.items())
        session.launch(["firefox-esr", "--no-remote", "--profile", profile, self.address])
        window = window_of(session, "^Sprezolin — Mozilla Firefox$")
        # Firefox may keep the keyboard in its address bar until the page is clicked: a click on
        # the page beside the program's window, then Tab to the window's first control.
        height = int(session.run("xdotool", "getwindowgeometry", "--shell", window).split("HEIGHT=")[1].split()[0])
        session.run("xdotool", "mousemove", "--window", window, "20", str(height - 20), "click", "1")
        session.key("Tab")


if __name__ == "__main__":
    main(Firefox(sys.argv[1]))

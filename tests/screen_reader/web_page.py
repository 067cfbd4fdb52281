"""What the two browsers' targets share: the web edition's page, opened from its folder as a
teacher opens it (file://, no server), and the browser's window on the session's display."""
import pathlib


def page_address(folder):
    """The file:// address of the page in the web build's folder (build/web)."""
    index = pathlib.Path(folder, "index.html")
    if not index.is_file():
        raise RuntimeError(f"{index} is missing: build the web edition first (tools/dev.sh web)")
    return index.resolve().as_uri()


def window_of(session, title):
    """The id of the first visible window whose title matches, once it is there."""
    return session.run("xdotool", "search", "--sync", "--onlyvisible", "--name", title).split()[0]

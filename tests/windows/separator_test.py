"""The decimal separator of the user's regional settings under Wine: the mass reads with a comma
under Polish settings and with a point under English ones once its slider moves, and before that
the label keeps its caption, with a point, under both. (A change of the setting while the program
runs cannot be seen under Wine: each process keeps the settings it read first.)"""
import time

from wine_harness import WineSession, check, prefix_from_environment
from windows_build import program

LABEL5 = (112, 24, 72, 15)  # "0.010 [kg]" and a little room, in the client area


def label(s):
    cx, cy = s.client_origin()
    x, y, w, h = LABEL5
    return s.shot().region(cx + x, cy + y, w, h)


def caption_then_mass_11(settings):
    with WineSession(program(), prefix_from_environment(), env={"LC_ALL": settings}) as s:
        caption = label(s)
        s.key("Right")
        deadline = time.monotonic() + 15
        while (mass := label(s)) == caption:
            check(time.monotonic() < deadline, f"the mass label did not change under {settings}")
            time.sleep(0.05)
        return caption, mass


if __name__ == "__main__":
    polish_caption, comma = caption_then_mass_11("pl_PL.UTF-8")
    english_caption, point = caption_then_mass_11("en_US.UTF-8")
    check(polish_caption == english_caption, "the label's caption differs between Polish and English settings")
    check(comma != point, "the mass reads the same under Polish and English settings")
    print("1 passed, 0 failed")

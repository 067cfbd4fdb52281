#!/usr/bin/env python3
"""Makes the Wine prefix that the Windows tests run the program in, once per run of the suite, in
a folder of its own, and removes it again.

    make_prefix.py make STATE_FILE   makes a prefix in a new temporary folder, writes its path there
    make_prefix.py remove STATE_FILE ends the prefix's processes and removes the folder

Debian's Wine leaves its own fonts out of a new prefix: they are copied in, or the frames'
buttons draw as letters and the user-interface font falls back. The system colours are set to
those of the desktop edition's palette (Qt's Fusion), so that the pictures, whose plots are on
the button face, can be compared with the desktop's byte for byte.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

from wine_harness import end_prefix, require_wine, wine_env

# Fusion's Button, WindowText, Base, Dark and Light (platform/web/system_settings.cpp).
COLOURS = {"ButtonFace": "239 239 239", "WindowText": "0 0 0", "Window": "255 255 255",
           "ButtonShadow": "159 159 159", "ButtonHilight": "255 255 255"}


def make(state_file):
    require_wine()
    folder = tempfile.mkdtemp(prefix="sprezolin-wine-")
    prefix = os.path.join(folder, "prefix")
    env = dict(os.environ, **wine_env(prefix))
    env.pop("DISPLAY", None)
    subprocess.run(["wine", "wineboot", "-i"], env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    for font in glob.glob("/usr/share/wine/fonts/*.ttf") + glob.glob("/usr/share/wine/fonts/*.fon"):
        shutil.copy(font, fonts)
    colours = os.path.join(folder, "colours.reg")
    with open(colours, "w") as f:
        f.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Colors]\n")
        f.writelines(f'"{name}"="{value}"\n' for name, value in COLOURS.items())
    subprocess.run(["wine", "regedit", "/S", colours], env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    end_prefix(prefix)
    with open(state_file, "w") as f:
        f.write(prefix)
    print(f"Wine prefix in {prefix}")


def remove(state_file):
    if not os.path.exists(state_file):
        return
    with open(state_file) as f:
        prefix = f.read().strip()
    if os.path.isdir(prefix):
        end_prefix(prefix)
        shutil.rmtree(os.path.dirname(prefix), ignore_errors=True)
    os.remove(state_file)


if __name__ == "__main__":
    {"make": make, "remove": remove}[sys.argv[1]](sys.argv[2])

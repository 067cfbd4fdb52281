"""What a Windows user gets: the program imports only Windows' own DLLs; the zip holds Sprezolin/
with the program alone; the installer, run silently under Wine, puts the program in Program
Files, an entry in the Start menu and one in the list of installed programs with its version
and icon, and its uninstaller takes all of them away again."""
import os
import subprocess
import sys
import zipfile

from wine_harness import check, end_prefix, prefix_from_environment, wine_env
from windows_build import program

# Windows' own DLLs; msvcrt is the C runtime that Windows keeps for its own programs.
SYSTEM_DLLS = {"comctl32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll", "oleaut32.dll",
               "user32.dll"}
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Sprezolin"


def imports(exe):
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe], capture_output=True, text=True, check=True).stdout
    return {line.split("DLL Name:")[1].strip().lower() for line in dump.splitlines() if "DLL Name:" in line}


def wine(prefix, *args):
    env = dict(os.environ, **wine_env(prefix))
    env.pop("DISPLAY", None)
    result = subprocess.run(["wine", *args], env=env, capture_output=True, text=True)
    subprocess.run(["wineserver", "-w"], env=env)
    return result


def installed(prefix):
    drive_c = os.path.join(prefix, "drive_c")
    return {
        "program": os.path.isfile(os.path.join(drive_c, "Program Files", "Sprezolin", "sprezolin.exe")),
        "shortcut": os.path.isfile(os.path.join(drive_c, "ProgramData", "Microsoft", "Windows", "Start Menu",
                                                "Programs", "Sprezolin.lnk")),
        "entry": wine(prefix, "reg", "query", UNINSTALL_KEY, "/v", "DisplayVersion").stdout,
    }


def main(version):
    for exe in (program(), program("frame_digest.exe")):
        extra = imports(exe) - SYSTEM_DLLS
        check(not extra, f"{os.path.basename(exe)} imports {sorted(extra)}")

    with zipfile.ZipFile(program(f"sprezolin-{version}-windows.zip")) as z:
        names = sorted(n for n in z.namelist() if not n.endswith("/"))
        check(names == ["Sprezolin/sprezolin.exe"], f"the zip holds {names}")
        check(z.read("Sprezolin/sprezolin.exe") == open(program(), "rb").read(), "the zip's program is not the build's")

    prefix = prefix_from_environment()
    try:
        check(wine(prefix, program(f"sprezolin-{version}-setup.exe"), "/S").returncode == 0, "the installer failed")
        now = installed(prefix)
        check(now["program"] and now["shortcut"], f"installed: {now}")
        check(version in now["entry"], f"the list of installed programs: {now['entry']!r}")
        icon = wine(prefix, "reg", "query", UNINSTALL_KEY, "/v", "DisplayIcon").stdout
        check("sprezolin.exe" in icon, f"no icon in the list of installed programs: {icon!r}")

        wine(prefix, r"C:\Program Files\Sprezolin\uninstall.exe", "/S")
        now = installed(prefix)
        check(not now["program"] and not now["shortcut"] and version not in now["entry"], f"left after uninstalling: {now}")
        check(not os.path.exists(os.path.join(prefix, "drive_c", "Program Files", "Sprezolin")),
              "the program's folder is still there")
    finally:
        end_prefix(prefix)


if __name__ == "__main__":
    main(sys.argv[1])
    print("1 passed, 0 failed")

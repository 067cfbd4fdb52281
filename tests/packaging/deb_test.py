"""The Debian package CPack makes from the build: its file name, its control fields with the
libraries dpkg-shlibdeps found and the fonts, the same files as an install, and lintian finds
neither errors nor warnings.

    python3 deb_test.py <build dir> <project version>
"""
import os
import re
import sys
import tempfile

from common import FILES, check, files_under, run, run_checks

# Loaded at run time, so dpkg-shlibdeps cannot see them.
FONTS = {"fonts-liberation2", "fonts-dejavu-core"}


def library_packages(program):
    """The packages that hold the shared libraries the program is linked with, for amd64 only: the
    32-bit copies of the C and C++ libraries have the same names."""
    libraries = re.findall(r"\(NEEDED\).*\[(.+)\]", run("readelf", "-d", program, check=True).stdout)
    check(libraries, f"{program} needs no shared library")
    owners = set()
    for library in libraries:
        found = run("dpkg-query", "-S", f"*/x86_64-linux-gnu/{library}", check=True).stdout
        owners |= {owner.split(":")[0] for line in found.splitlines() for owner in line.split(": ")[0].split(", ")}
    return owners


def main(build, version):
    with tempfile.TemporaryDirectory() as out:
        r = run("cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out)
        check(r.returncode == 0, r.stdout + r.stderr)
        deb = os.path.join(out, f"sprezolin_{version}_amd64.deb")
        root = os.path.join(out, "unpacked")
        unpacked = run("dpkg-deb", "-x", deb, root)
        program = os.path.join(root, "usr/bin/sprezolin")

        def field(name):
            return run("dpkg-deb", "-f", deb, name, check=True).stdout.strip()

        def file_name():
            made = [f for f in os.listdir(out) if f.endswith(".deb")]
            check(made == [os.path.basename(deb)], made)

        def control_fields():
            for name, expected in (("Package", "sprezolin"), ("Version", version), ("Architecture", "amd64"),
                                   ("Section", "education")):
                check(field(name) == expected, f"{name}: {field(name)}")
            check(re.fullmatch(r"[^<>]+ <[^@<>\s]+@[^@<>\s]+>", field("Maintainer")), field("Maintainer"))
            depends = {d.split()[0] for d in field("Depends").split(", ")}
            needed = FONTS | library_packages(program)
            check(needed <= depends, f"missing from Depends: {needed - depends}")

        def contents():
            check(unpacked.returncode == 0, unpacked.stderr)
            check(files_under(root) == FILES, f"unexpected: {files_under(root) - FILES}, "
                                              f"missing: {FILES - files_under(root)}")
            check(os.access(program, os.X_OK), "the program is not executable")

        def lintian():
            r = run("lintian", "--fail-on", "error,warning", deb)
            check(r.returncode == 0, r.stdout + r.stderr)

        run_checks([("file name", file_name), ("control fields", control_fields), ("contents", contents),
                    ("lintian", lintian)])


if __name__ == "__main__":
    main(*sys.argv[1:])

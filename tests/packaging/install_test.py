"""`cmake --install` into a scratch DESTDIR with prefix /usr, as the package is made: exactly the
expected files; the desktop entry and the AppStream metadata pass their validators and point at
each other, at the program and at the icons; the release in the metadata and in the changelog is
the project's version.

    python3 install_test.py <build dir> <project version>
"""
import gzip
import os
import sys
import tempfile
import xml.etree.ElementTree as ET

from common import APP_ID, FILES, ICON_SIZES, check, desktop_entry, files_under, png_size, run, run_checks

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main(build, version):
    with tempfile.TemporaryDirectory() as root:
        r = run("cmake", "--install", build, "--prefix", "/usr", env={**os.environ, "DESTDIR": root})
        check(r.returncode == 0, r.stdout + r.stderr)
        usr = os.path.join(root, "usr")
        desktop_path = os.path.join(usr, "share/applications", f"{APP_ID}.desktop")
        metainfo_path = os.path.join(usr, "share/metainfo", f"{APP_ID}.metainfo.xml")

        def installed_files():
            check(files_under(root) == FILES, f"unexpected: {files_under(root) - FILES}, "
                                              f"missing: {FILES - files_under(root)}")

        def validators():
            r = run("desktop-file-validate", desktop_path)
            # Hints count too: two main categories, for one, would show the program in two menus.
            check(r.returncode == 0 and not r.stdout.strip() and not r.stderr.strip(), r.stdout + r.stderr)
            for command in (("validate", metainfo_path), ("validate-tree", root)):
                r = run("appstreamcli", command[0], "--no-net", "--strict", command[1])
                check(r.returncode == 0, f"appstreamcli {command[0]}:\n{r.stdout}{r.stderr}")

        def desktop_entry_fields():
            entry = desktop_entry(desktop_path)
            check(entry["Categories"] == "Education;Physics;", entry["Categories"])
            for key in ("Name", "Comment", "GenericName"):
                check(entry.get(key) and entry.get(f"{key}[pl]"), f"{key} and {key}[pl] are both needed")
            check(entry["Comment"] != entry["Comment[pl]"], "the Polish comment is the English one")
            program = os.path.join(usr, "bin", entry["Exec"])
            check(os.access(program, os.X_OK), f"Exec={entry['Exec']} is not the installed program")
            check(entry["Icon"] == APP_ID, entry["Icon"])
            for n in ICON_SIZES:
                icon = os.path.join(usr, f"share/icons/hicolor/{n}x{n}/apps/{entry['Icon']}.png")
                check(os.path.exists(icon) and png_size(icon) == (n, n), f"{icon} missing or not {n} x {n}")

        def metainfo_fields():
            component = ET.parse(metainfo_path).getroot()
            check(component.findtext("id") == APP_ID, component.findtext("id"))
            check(component.findtext("launchable") == os.path.basename(desktop_path), component.findtext("launchable"))
            check(component.findtext("metadata_license") in ("FSFAP", "CC0-1.0"), "metadata licence")
            check(component.findtext("project_license") == "LicenseRef-proprietary", "project licence")
            paragraphs = component.findall("description/p")
            english = [p for p in paragraphs if XML_LANG not in p.attrib]
            polish = [p for p in paragraphs if p.get(XML_LANG) == "pl"]
            check(english and len(english) == len(polish), "every English paragraph has its Polish one")
            check(any(s.get(XML_LANG) == "pl" for s in component.findall("summary")), "Polish summary")
            image = component.findtext("screenshots/screenshot/image", "")
            check(image.startswith("https://") and image.endswith("/screenshot.png"), image)
            check(component.find("content_rating[@type='oars-1.1']") is not None, "content rating")
            check(component.find("releases/release").get("version") == version,
                  "the newest release in the metadata is not the project's version")

        def changelog_version():
            with gzip.open(os.path.join(usr, "share/doc/sprezolin/changelog.gz"), "rt", encoding="utf-8") as f:
                first = f.readline()
            check(first.startswith(f"sprezolin ({version}) "), f"newest changelog entry: {first}")

        run_checks([("installed files", installed_files), ("validators", validators),
                    ("desktop entry", desktop_entry_fields), ("AppStream metadata", metainfo_fields),
                    ("changelog", changelog_version)])


if __name__ == "__main__":
    main(*sys.argv[1:])

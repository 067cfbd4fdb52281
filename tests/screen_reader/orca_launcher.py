"""Starts Orca as /usr/bin/orca does, less its hunt for other Orcas: that one kills every Orca of
the user with --replace and refuses to start beside one without it, and on a machine where other
sessions run Orca too neither may happen. Runs under the system's Python, where Orca lives.

    /usr/bin/python3 orca_launcher.py PREFS_DIR DEBUG_FILE

Orca writes its debug output, every utterance among it, line by line to DEBUG_FILE. Keys are not
echoed, so that what Orca says is what the program made it say."""
import sys

from orca import debug

prefs_dir, debug_file = sys.argv[1:3]
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(debug_file, "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the debug file, so that its start is logged)

manager = orca.getSettingsManager()
manager.activate(prefs_dir, {"enableKeyEcho": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())

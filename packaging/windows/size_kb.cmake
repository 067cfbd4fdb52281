# Writes the program's size in KB as the installer's SIZE_KB, which Windows' list of installed
# programs shows.
file(SIZE "${PROGRAM}" bytes)
math(EXPR kb "(${bytes} + 1023) / 1024")
file(WRITE "${OUT}" "!define SIZE_KB ${kb}\n")

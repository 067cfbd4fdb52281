"""The real program under strace through a short scripted use: it writes no file outside the
platform's caches, opens no network socket and starts no other program."""
import os
import re
import sys
import tempfile
import time

from harness import Session, check

WRITE_FLAGS = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND")


def main(program):
    log = tempfile.mktemp(prefix="sprezolin-strace-")
    wrapper = ["strace", "-f", "-qq", "-o", log, "-e", "trace=open,openat,creat,socket,execve,connect"]
    with Session(program, wrapper=wrapper) as s:
        s.key("Tab", "End", "alt+s")
        time.sleep(0.5)
        s.key("alt+m", "o")
        s.key("Return", window=s.wait_window("Opis programu"))
        s.wait_gone("Opis programu")
        s.key("alt+m", "p")
        s.key("Return", window=s.wait_window("O programie"))
        s.wait_gone("O programie")
        s.close_request()
        check(s.wait_exit() == 0, "the program should end with status 0")
        allowed = [s.runtime, os.path.expanduser("~/.cache/"), "/dev/null", "/dev/shm/"]
    with open(log) as f:
        lines = f.read().splitlines()
    os.unlink(log)
    writes, sockets, programs = [], [], []
    for line in lines:
        call = re.search(r"\b(open|openat|creat|socket|execve|connect)\(", line)
        if not call or "= -1" in line:
            continue
        name = call.group(1)
        if name in ("open", "openat", "creat") and (name == "creat" or WRITE_FLAGS.search(line)):
            path = re.search(r'"([^"]*)"', line).group(1)
            if not any(path.startswith(a) for a in allowed):
                writes.append(line)
        elif name == "socket" and re.search(r"AF_INET6?\b", line):
            sockets.append(line)
        elif name == "execve":
            programs.append(line)
    check(not writes, "files opened for writing:\n" + "\n".join(writes))
    check(not sockets, "network sockets:\n" + "\n".join(sockets))
    check(len(programs) == 1 and program in programs[0], "programs started:\n" + "\n".join(programs))


if __name__ == "__main__":
    main(sys.argv[1])
    print("1 passed, 0 failed")

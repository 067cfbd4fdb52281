"""The real program under Xvfb: the first picture on screen, pixel by pixel, and both exit statuses."""
import sys

from harness import Session, check

RED, BLACK, WHITE, SILVER = (255, 0, 0), (0, 0, 0), (255, 255, 255), (192, 192, 192)


def expect(shot, origin, points, what):
    ox, oy = origin
    for (x, y), colour in points:
        got = shot.pixel(ox + x, oy + y)
        check(got == colour, f"{what} at ({x}, {y}): {got}, expected {colour}")


def first_picture(program):
    with Session(program) as s:
        shot = s.shot()
        cx, cy = s.client_origin()
        spring = (cx + 26, cy + 104)
        expect(shot, spring, [((0, 0), BLACK), ((159, 299), BLACK), ((159, 0), BLACK), ((1, 1), WHITE)], "frame")
        expect(shot, spring, [((40, 10), SILVER), ((119, 19), SILVER), ((39, 10), WHITE), ((120, 19), WHITE),
                              ((80, 20), SILVER)], "ceiling")
        expect(shot, spring, [((80, y), SILVER) for y in range(21, 40)], "hook")
        vertices = [(75, 41), (70, 42), (66, 42), (62, 44), (59, 45), (57, 46), (71, 116), (76, 116)]
        expect(shot, spring, [((80, 40), RED)] + [(v, RED) for v in vertices], "spring vertex")
        expect(shot, spring, [((x, 127), SILVER) for x in (20, 49, 110, 139)] +
               [((19, 127), WHITE), ((50, 127), WHITE), ((140, 127), WHITE)], "rest marks")
        expect(shot, spring, [((81, y), RED) for y in range(117, 127)], "rod")
        expect(shot, spring, [((82, 133), SILVER), ((76, 133), RED), ((87, 133), RED), ((82, 138), RED),
                              ((76, 127), WHITE), ((88, 133), WHITE), ((82, 139), WHITE)], "ball")

        face = shot.pixel(cx + 5, cy + 90)
        plots = (cx + 216, cy + 104)
        expect(shot, plots, [((30, 20), BLACK), ((389, 20), BLACK), ((30, 89), BLACK), ((389, 89), BLACK),
                             ((30, 95), BLACK), ((389, 264), BLACK), ((31, 21), WHITE), ((388, 263), WHITE)],
               "plot frame")
        expect(shot, plots, [((x, 150), SILVER) for x in range(66, 391, 36)] +
               [((x, 50), SILVER) for x in range(66, 391, 36)], "vertical grid line")
        expect(shot, plots, [((200, y), SILVER) for y in (100, 140, 220, 260, 55)], "horizontal grid line")
        expect(shot, plots, [((x, 180), BLACK) for x in (31, 66, 200, 388)], "zero line")
        expect(shot, plots, [((391, 150), face), ((390, 92), face), ((10, 150), face)], "background")
        check(face != WHITE, "button face should not be white")


def exit_statuses(program):
    with Session(program) as s:
        s.key("alt+o")
        status = s.wait_exit()
        check(status == 1, f"Koniec: exit status {status}, expected 1")
    with Session(program) as s:
        s.close_request()
        status = s.wait_exit()
        check(status == 0, f"close request: exit status {status}, expected 0")


if __name__ == "__main__":
    first_picture(sys.argv[1])
    exit_statuses(sys.argv[1])
    print("1 passed, 0 failed")

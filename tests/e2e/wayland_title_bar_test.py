"""The real program natively on Wayland, under a headless weston: the main window's title bar,
drawn by the client, shows minimise and close but no maximise, as its window flags ask."""
import sys

from harness import check
from wayland_harness import WaylandSession

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
CLIENT_WIDTH = 632
SPRING = (26, 104, 160, 300)  # the spring picture's place and size in the client area


def find_spring(shot):
    """Top-left corner of the spring picture's black frame with white inside, or None. It looks
    for the frame's first row inside, black at both ends and white between, which no screen of
    one colour has: weston's first screenshots are all black."""
    _, _, w, h = SPRING
    inside = bytes(BLACK) + bytes(WHITE) * (w - 2) + bytes(BLACK)
    data, start = shot.data, 0
    while (i := data.find(inside, start)) >= 0:
        start = i + 1
        if i % 3:
            continue
        x, y = (i // 3) % shot.width, (i // 3) // shot.width - 1
        if x + w <= shot.width and y >= 0 and y + h <= shot.height and \
                all(shot.pixel(x + c, y) == BLACK for c in range(w)) and \
                all(shot.pixel(x, y + r) == BLACK and shot.pixel(x + w - 1, y + r) == BLACK for r in range(h)):
            return x, y
    return None


def title_bar_top(shot, x, below):
    """The first row of the title bar: the decoration's side border, in the title bar's colour, runs
    up from the window's content at column x to there."""
    colour = shot.pixel(x, below)
    y = below
    while y > 0 and shot.pixel(x, y - 1) == colour:
        y -= 1
    return y, colour


def glyphs(shot, left, top, right, bottom, background):
    """Connected groups of pixels that differ from the background, as bounding boxes, left to right."""
    def ink(x, y):
        return sum(abs(a - b) for a, b in zip(shot.pixel(x, y), background)) > 60
    seen, boxes = set(), []
    for y in range(top, bottom):
        for x in range(left, right):
            if (x, y) in seen or not ink(x, y):
                continue
            stack, box = [(x, y)], [x, y, x, y]
            seen.add((x, y))
            while stack:
                px, py = stack.pop()
                box = [min(box[0], px), min(box[1], py), max(box[2], px), max(box[3], py)]
                for nx in (px - 1, px, px + 1):
                    for ny in (py - 1, py, py + 1):
                        if left <= nx < right and top <= ny < bottom and (nx, ny) not in seen and ink(nx, ny):
                            seen.add((nx, ny))
                            stack.append((nx, ny))
            boxes.append((box, ink))
    return sorted(boxes, key=lambda b: b[0][0])


def kind(box, ink):
    """What a button's glyph shows: a bar (minimise), a hollow box (maximise) or a cross (close)."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0 + 1, y1 - y0 + 1
    cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
    if h <= 3 and w >= 5:
        return "minimise"
    if w >= 5 and h >= 5 and not ink(cx, cy) and ink(cx, y0) and ink(cx, y1) and ink(x0, cy) and ink(x1, cy):
        return "maximise"
    if w >= 5 and h >= 5 and ink(cx, cy) and ink(x0, y0) and ink(x1, y1) and ink(x0, y1) and ink(x1, y0):
        return "close"
    return f"unknown {w}x{h}"


def main_window_buttons(program):
    with WaylandSession(program) as s:
        last = {}  # what the last screenshot with the window showed

        def title_bar_drawn(shot):
            """The content's right edge, and the title bar's top and colour, once the title bar stands
            above the menu bar: the window's content can be on screen before its decoration is."""
            spring = find_spring(shot)
            if spring is None:
                return None
            sx, sy = spring
            right = sx - SPRING[0] + CLIENT_WIDTH  # the first column right of the content: the border
            top, background = title_bar_top(shot, right + 1, sy)
            last.update(top=top, picture=sy)
            return (right, top, background) if sy - SPRING[1] - top >= 40 else None

        try:
            shot, (right, top, background) = s.wait_for(title_bar_drawn)
        except TimeoutError:
            check(not last, f"no title bar above the menu bar: its top at {last.get('top')}, "
                            f"the picture at {last.get('picture')}")
            raise
        # The buttons sit at the right end of the title bar, clear of the centred title.
        found = glyphs(shot, right - 120, top, right, top + 28, background)
        kinds = [kind(box, ink) for box, ink in found]
        if kinds != ["minimise", "close"]:
            shot.save("wayland_title_bar_failure.ppm")
        check(kinds == ["minimise", "close"],
              f"title-bar buttons {kinds}, expected minimise and close (screen in wayland_title_bar_failure.ppm)")


if __name__ == "__main__":
    main_window_buttons(sys.argv[1])
    print("1 passed, 0 failed")

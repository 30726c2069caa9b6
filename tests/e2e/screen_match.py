#!/usr/bin/env python3
"""Does a screenshot of the askalot window show the same screen as a headless snapshot?

    screen_match.py WINDOW.ppm SNAPSHOT.ppm [--report]

Both pictures are binary PPM files (ImageMagick's `import ... ppm:` and `convert ... ppm:`). The window
shows the screen as the largest 4:3 rectangle that fits, centred; each snapshot pixel is read from the
window pixel nearest the centre of the area it covers there. A pixel matches when every channel is within
the tolerance; a text cell matches when all its pixels do. Exit status 0 when every cell matches, 1 when
some do not (they are listed with --report), 2 for unreadable input.
"""

import sys

CHANNEL_TOLERANCE = 48  # the smoothing of the window's scaling blurs edges a little


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:at + 1 + width * height * 3]
    if len(pixels) != width * height * 3:
        raise ValueError(f"{path}: truncated")
    return width, height, pixels


def picture_rect(width, height):
    """The 4:3 rectangle of the picture inside a window of width x height, as the window lays it out."""
    if width * 3 >= height * 4:
        rect_h = height
        rect_w = (height * 4 + 1) // 3
    else:
        rect_w = width
        rect_h = (width * 3 + 2) // 4
    return (width - rect_w) // 2, (height - rect_h) // 2, rect_w, rect_h


def cell_size(width, height):
    # 8x16 cells on the 640-pixel-wide screens (mode 12, the start-up screen), 8x8 on 320x200.
    return (8, 16) if width == 640 else (8, 8)


def mismatched_cells(window, snapshot):
    win_w, win_h, win = window
    snap_w, snap_h, snap = snapshot
    left, top, rect_w, rect_h = picture_rect(win_w, win_h)
    columns = [left + ((2 * x + 1) * rect_w) // (2 * snap_w) for x in range(snap_w)]
    cell_w, cell_h = cell_size(snap_w, snap_h)
    bad = {}
    for y in range(snap_h):
        window_row = (top + ((2 * y + 1) * rect_h) // (2 * snap_h)) * win_w
        snap_row = y * snap_w
        for x in range(snap_w):
            s = (snap_row + x) * 3
            w = (window_row + columns[x]) * 3
            if (abs(win[w] - snap[s]) > CHANNEL_TOLERANCE or abs(win[w + 1] - snap[s + 1]) > CHANNEL_TOLERANCE
                    or abs(win[w + 2] - snap[s + 2]) > CHANNEL_TOLERANCE):
                cell = (y // cell_h + 1, x // cell_w + 1)
                bad[cell] = bad.get(cell, 0) + 1
    return bad


def main(argv):
    report = "--report" in argv
    paths = [a for a in argv[1:] if not a.startswith("--")]
    if len(paths) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        window, snapshot = read_ppm(paths[0]), read_ppm(paths[1])
    except (OSError, ValueError) as error:
        print(f"screen_match: {error}", file=sys.stderr)
        return 2
    bad = mismatched_cells(window, snapshot)
    if report and bad:
        cells = ", ".join(f"row {r} col {c} ({n} px)" for (r, c), n in sorted(bad.items())[:40])
        more = f" and {len(bad) - 40} more" if len(bad) > 40 else ""
        print(f"{len(bad)} cells differ: {cells}{more}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/python3
"""Measures on the screen how well every text of every window reads: each text must have a
contrast of at least 4.5:1 with the background it is drawn on, in the light and the dark colour
scheme.

  text_contrast.py PROGRAM LANGUAGE... light|dark... [--shots FOLDER]

PROGRAM (accessible_windows) shows the windows in turn and says, with --text-boxes, where each
text is drawn. For each state the screen is taken (ImageMagick's import); in each text's box the
commonest colour is its background and the colour farthest from it in contrast (the third
pixel from the top: one or two stray pixels are no text) is the text's. Run it on an X display (xvfb-run)."""
import os
import subprocess
import sys
import time
from collections import Counter


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def screenshot():
    """The root window as (width, height, RGB bytes)."""
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    # P6, width, height, maximum, then the pixels; no comments in what ImageMagick writes.
    fields, at = [], 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        end = at
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[at:end])
        at = end
    return int(fields[1]), int(fields[2]), ppm[at + 1:]


def measure(shot, box):
    """(background, text colour, contrast) of a box, or None when the box shows no text."""
    width, height, pixels = shot
    x, y, w, h = box
    colours = Counter()
    for row in range(max(y, 0), min(y + h, height)):
        line = pixels[(row * width + max(x, 0)) * 3:(row * width + min(x + w, width)) * 3]
        colours.update(line[i:i + 3] for i in range(0, len(line), 3))
    if not colours:
        return None
    background = tuple(colours.most_common(1)[0][0])
    # The text's colour: the third pixel from the top in contrast, so that one or two stray
    # pixels count for nothing.
    ranked = sorted(((contrast(tuple(c), background), tuple(c)) for c, n in colours.items() for _ in range(min(n, 3))),
                    reverse=True)
    ratio, text = ranked[min(2, len(ranked) - 1)]
    return (background, text, ratio) if ratio > 1.2 else None


def hexed(rgb):
    return "#%02x%02x%02x" % rgb


def run(program, language, scheme, shots):
    env = dict(os.environ, NASDOCK_COLOR_SCHEME=scheme)
    proc = subprocess.Popen([program, language, "--text-boxes"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            text=True, env=env)
    failures, measured = [], 0
    while True:
        state = proc.stdout.readline().strip()
        if not state:
            break
        boxes = []
        for line in iter(proc.stdout.readline, ""):
            line = line.rstrip("\n")
            if line == "end":
                break
            _, x, y, w, h, what = line.split(" ", 5)
            boxes.append(((int(x), int(y), int(w), int(h)), what))
        time.sleep(0.5)  # painted
        shot = screenshot()
        if shots:
            os.makedirs(shots, exist_ok=True)
            name = os.path.join(shots, f"{scheme}-{language}-{state}.png")
            subprocess.run(["convert", f"ppm:-", name], input=b"P6\n%d %d\n255\n" % shot[:2] + shot[2], check=True)
        for box, what in boxes:
            result = measure(shot, box)
            where = f"{scheme} {language} {state}: {what} at {box}"
            if result is None:
                failures.append(f"{where}: no text seen")
                continue
            measured += 1
            background, text, ratio = result
            if ratio < 4.5:
                failures.append(f"{where}: {hexed(text)} on {hexed(background)}, {ratio:.2f}:1")
        proc.stdin.write("\n")
        proc.stdin.flush()
    proc.stdin.close()
    if proc.wait() != 0:
        failures.append(f"{scheme} {language}: the windows' program ended with {proc.returncode}")
    return failures, measured


def main(argv):
    shots = None
    if "--shots" in argv:
        at = argv.index("--shots")
        shots = argv[at + 1]
        del argv[at:at + 2]
    program = argv[1]
    schemes = [a for a in argv[2:] if a in ("light", "dark")]
    languages = [a for a in argv[2:] if a not in schemes]
    failures, measured = [], 0
    for scheme in schemes:
        for language in languages:
            found, count = run(program, language, scheme, shots)
            failures += found
            measured += count
    for failure in failures:
        print("FAIL", failure)
    print(f"{measured} texts measured in {len(schemes)} schemes, {len(failures)} failures")
    return 1 if failures or measured == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

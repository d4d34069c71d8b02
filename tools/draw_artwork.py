#!/usr/bin/python3
"""Draw the schematic bitmaps and the icons of ondavi and tremsel.

Developer tool only: the build uses the files this writes and never runs it.
Run from anywhere:  /usr/bin/python3 tools/draw_artwork.py
(needs Debian's python3-pil; the output is the same on every run)
"""

import math
import os
import struct

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

BLACK, WHITE = 0, 1

# Tiny hand-made pixel font: at one bit per pixel any system font either
# smears or breaks up, these stay crisp.
GLYPHS = {
    "I": ["XXX",
          ".X.",
          ".X.",
          ".X.",
          ".X.",
          ".X.",
          "XXX"],
    "n": ["....",
          "....",
          "X.X.",
          "XX.X",
          "X..X",
          "X..X",
          "X..X"],
    "O": [".XXX.",
          "X...X",
          "X...X",
          "X...X",
          "X...X",
          "X...X",
          ".XXX."],
    "u": ["....",
          "....",
          "X..X",
          "X..X",
          "X..X",
          "X.XX",
          ".X.X"],
    "t": [".X..",
          ".X..",
          "XXX.",
          ".X..",
          ".X..",
          ".X.X",
          "..X."],
    "R": ["XXXX.",
          "X...X",
          "X...X",
          "XXXX.",
          "X.X..",
          "X..X.",
          "X...X"],
    "C": [".XXX.",
          "X...X",
          "X....",
          "X....",
          "X....",
          "X...X",
          ".XXX."],
    "1": ["..X..",
          ".XX..",
          "..X..",
          "..X..",
          "..X..",
          "..X..",
          ".XXX."],
    "2": [".XXX.",
          "X...X",
          "....X",
          "...X.",
          "..X..",
          ".X...",
          "XXXXX"],
    "3": [".XXX.",
          "X...X",
          "....X",
          "..XX.",
          "....X",
          "X...X",
          ".XXX."],
}

# The amplifier's input marks are drawn as strokes, not text, so that they
# sit exactly on the input leads.
MARK_HALF = 2


class Sheet:
    """A white 1-bit picture with a black frame and schematic drawing helpers."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.img = Image.new("1", (width, height), WHITE)
        self.d = ImageDraw.Draw(self.img)
        self.d.rectangle([0, 0, width - 1, height - 1], outline=BLACK)

    def px(self, x, y, c=BLACK):
        self.img.putpixel((x, y), c)

    def hline(self, x0, x1, y, thick=1):
        x0, x1 = sorted((x0, x1))
        top = y - (thick - 1) // 2
        self.d.rectangle([x0, top, x1, top + thick - 1], fill=BLACK)

    def vline(self, x, y0, y1, thick=1):
        y0, y1 = sorted((y0, y1))
        left = x - (thick - 1) // 2
        self.d.rectangle([left, y0, left + thick - 1, y1], fill=BLACK)

    def dot(self, x, y):
        for dy, row in enumerate([".XXX.", "XXXXX", "XXXXX", "XXXXX", ".XXX."]):
            for dx, ch in enumerate(row):
                if ch == "X":
                    self.px(x - 2 + dx, y - 2 + dy)

    def text(self, x, y, s):
        """Write s with its top-left corner at (x, y); returns the width."""
        cx = x
        for ch in s:
            g = GLYPHS[ch]
            for dy, row in enumerate(g):
                for dx, c in enumerate(row):
                    if c == "X":
                        self.px(cx + dx, y + dy)
            cx += len(g[0]) + 1
        return cx - x - 1

    @staticmethod
    def text_width(s):
        return sum(len(GLYPHS[ch][0]) + 1 for ch in s) - 1

    def text_centered(self, cx, y, s):
        self.text(cx - self.text_width(s) // 2, y, s)

    # --- parts -----------------------------------------------------------
    # Horizontal parts are given by their left and right lead ends, upright
    # parts by their top and bottom lead ends; each draws its own leads so
    # the caller only has to join terminals.

    RES_LONG, RES_SHORT = 24, 9
    CAP_PLATE, CAP_GAP, CAP_THICK = 17, 4, 2

    def resistor_h(self, x0, x1, y, label):
        cx = (x0 + x1) // 2
        a, b = cx - self.RES_LONG // 2, cx + self.RES_LONG // 2
        half = self.RES_SHORT // 2
        self.hline(x0, a, y)
        self.hline(b, x1, y)
        self.d.rectangle([a, y - half, b, y + half], outline=BLACK)
        self.text_centered(cx + 1, y - half - 10, label)

    def resistor_v(self, x, y0, y1, label):
        cy = (y0 + y1) // 2
        a, b = cy - self.RES_LONG // 2, cy + self.RES_LONG // 2
        half = self.RES_SHORT // 2
        self.vline(x, y0, a)
        self.vline(x, b, y1)
        self.d.rectangle([x - half, a, x + half, b], outline=BLACK)
        self.text(x + half + 4, cy - 3, label)

    def capacitor_h(self, x0, x1, y, label):
        cx = (x0 + x1) // 2
        # plates: [cx-g/2-t, cx-g/2-1] and [cx+g/2, cx+g/2+t-1]
        g, t = self.CAP_GAP, self.CAP_THICK
        la, lb = cx - g // 2 - t, cx - g // 2 - 1
        ra, rb = cx + g // 2, cx + g // 2 + t - 1
        half = self.CAP_PLATE // 2
        self.hline(x0, la, y)
        self.hline(rb, x1, y)
        self.d.rectangle([la, y - half, lb, y + half], fill=BLACK)
        self.d.rectangle([ra, y - half, rb, y + half], fill=BLACK)
        self.text_centered(cx, y - half - 10, label)

    def capacitor_v(self, x, y0, y1, label):
        cy = (y0 + y1) // 2
        g, t = self.CAP_GAP, self.CAP_THICK
        ta, tb = cy - g // 2 - t, cy - g // 2 - 1
        ba, bb = cy + g // 2, cy + g // 2 + t - 1
        half = self.CAP_PLATE // 2
        self.vline(x, y0, ta)
        self.vline(x, bb, y1)
        self.d.rectangle([x - half, ta, x + half, tb], fill=BLACK)
        self.d.rectangle([x - half, ba, x + half, bb], fill=BLACK)
        self.text(x + half + 4, cy - 3, label)

    def ground(self, x, y):
        """Ground symbol whose top line is at y; the lead comes from above."""
        for i, half in enumerate((8, 5, 2)):
            self.hline(x - half, x + half, y + 3 * i)

    def input_terminal(self, x0, x1, y):
        self.hline(x0, x1, y, thick=3)
        self.text_centered((x0 + x1) // 2 + 1, y - 12, "In")

    def output_terminal(self, x0, y):
        self.hline(x0, self.w - 1, y, thick=3)
        self.text_centered((x0 + self.w - 1) // 2, y + 5, "Out")

    def opamp(self, left, top, bottom, tip_x, in_minus_y, in_plus_y):
        mid = (top + bottom) // 2
        self.d.line([(left, top), (left, bottom)], fill=BLACK)
        self.d.line([(left, top), (tip_x, mid)], fill=BLACK)
        self.d.line([(left, bottom), (tip_x, mid)], fill=BLACK)
        mx = left + 3 + MARK_HALF
        self.hline(mx - MARK_HALF, mx + MARK_HALF, in_minus_y)
        self.hline(mx - MARK_HALF, mx + MARK_HALF, in_plus_y)
        self.vline(mx, in_plus_y - MARK_HALF, in_plus_y + MARK_HALF)
        return mid

    def save_bmp(self, path):
        write_bmp_1bpp(self.img, path)


def write_bmp_1bpp(img, path):
    """Plain bottom-up BITMAPINFOHEADER DIB, palette index 0 black, 1 white."""
    w, h = img.size
    stride = ((w + 31) // 32) * 4
    rows = []
    for y in range(h - 1, -1, -1):
        bits = bytearray(stride)
        for x in range(w):
            if img.getpixel((x, y)):
                bits[x >> 3] |= 0x80 >> (x & 7)
        rows.append(bytes(bits))
    pixels = b"".join(rows)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 1, 0, len(pixels),
                       3780, 3780, 2, 2)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(head + info + palette + pixels)


# --- schematics -----------------------------------------------------------

def frame_2nd(height):
    """Shared layout of the two second-order pictures (ondavi)."""
    s = Sheet(244, height)
    L = dict(top=14, sig=76, minus=44, amp_l=152, amp_t=32, amp_b=88,
             tip=200, node=216, j1=80, j2=128, drop=140, gnd=height - 17)
    return s, L


def common_amp(s, L, feedback_x):
    sig, top = L["sig"], L["top"]
    mid = s.opamp(L["amp_l"], L["amp_t"], L["amp_b"], L["tip"],
                  L["minus"], sig)
    # + input from the last junction
    s.hline(L["j_last"], L["amp_l"], sig)
    # feedback wire along the top, its tap down into the - input
    s.hline(feedback_x, L["node"], top)
    s.vline(L["drop"], top, L["minus"])
    s.hline(L["drop"], L["amp_l"], L["minus"])
    s.dot(L["drop"], top)
    # output node and terminal
    s.hline(L["tip"], L["node"], mid)
    s.vline(L["node"], top, mid)
    s.dot(L["node"], mid)
    s.output_terminal(L["node"], mid)


def ondavi_lowpass():
    s, L = frame_2nd(149)
    sig, top, j1, j2 = L["sig"], L["top"], L["j1"], L["j2"]
    L["j_last"] = j2
    s.input_terminal(4, 15, sig)
    s.resistor_h(15, j1, sig, "R")
    s.resistor_h(j1, j2, sig, "R")
    s.capacitor_v(j1, top, sig, "C1")
    s.capacitor_v(j2, sig, L["gnd"], "C2")
    s.ground(j2, L["gnd"])
    s.dot(j1, sig)
    s.dot(j2, sig)
    common_amp(s, L, j1)
    return s


def ondavi_highpass():
    s, L = frame_2nd(150)
    sig, top, j1, j2 = L["sig"], L["top"], L["j1"], L["j2"]
    L["j_last"] = j2
    s.input_terminal(4, 15, sig)
    s.capacitor_h(15, j1, sig, "C")
    s.capacitor_h(j1, j2, sig, "C")
    s.resistor_v(j1, top, sig, "R1")
    s.resistor_v(j2, sig, L["gnd"], "R2")
    s.ground(j2, L["gnd"])
    s.dot(j1, sig)
    s.dot(j2, sig)
    common_amp(s, L, j1)
    return s


def frame_3rd():
    """Shared layout of the two third-order pictures (tremsel)."""
    s = Sheet(270, 150)
    L = dict(top=14, sig=76, minus=44, amp_l=182, amp_t=32, amp_b=88,
             tip=230, node=244, j1=66, j2=118, j3=166, drop=174,
             gnd=150 - 17)
    L["j_last"] = L["j3"]
    return s, L


def tremsel_lowpass():
    s, L = frame_3rd()
    sig, top, j1, j2, j3 = L["sig"], L["top"], L["j1"], L["j2"], L["j3"]
    s.input_terminal(4, 15, sig)
    s.resistor_h(15, j1, sig, "R")
    s.resistor_h(j1, j2, sig, "R")
    s.resistor_h(j2, j3, sig, "R")
    s.capacitor_v(j1, sig, L["gnd"], "C1")
    s.capacitor_v(j2, top, sig, "C2")
    s.capacitor_v(j3, sig, L["gnd"], "C3")
    s.ground(j1, L["gnd"])
    s.ground(j3, L["gnd"])
    for j in (j1, j2, j3):
        s.dot(j, sig)
    common_amp(s, L, j2)
    return s


def tremsel_highpass():
    s, L = frame_3rd()
    sig, top, j1, j2, j3 = L["sig"], L["top"], L["j1"], L["j2"], L["j3"]
    s.input_terminal(4, 15, sig)
    s.capacitor_h(15, j1, sig, "C")
    s.capacitor_h(j1, j2, sig, "C")
    s.capacitor_h(j2, j3, sig, "C")
    s.resistor_v(j1, sig, L["gnd"], "R1")
    s.resistor_v(j2, top, sig, "R2")
    s.resistor_v(j3, sig, L["gnd"], "R3")
    s.ground(j1, L["gnd"])
    s.ground(j3, L["gnd"])
    for j in (j1, j2, j3):
        s.dot(j, sig)
    common_amp(s, L, j2)
    return s


# --- icons ----------------------------------------------------------------

VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
I_BLACK, I_OLIVE, I_SILVER, I_RED, I_BLUE = 0, 3, 7, 9, 12

# 2-pixel-stroke digits, 6 x 9, big enough to read on a task bar
DIGITS = {
    "2": [".XXXX.",
          "XX..XX",
          "....XX",
          "...XX.",
          "..XX..",
          ".XX...",
          "XX....",
          "XX....",
          "XXXXXX"],
    "3": [".XXXX.",
          "XX..XX",
          "....XX",
          "...XX.",
          "..XXX.",
          "....XX",
          "....XX",
          "XX..XX",
          ".XXXX."],
}


def icon(order):
    img = Image.new("P", (32, 32), I_SILVER)
    flat = []
    for rgb in VGA16:
        flat.extend(rgb)
    img.putpalette(flat)
    put = img.putpixel

    def stroke(points, colour):
        # 2 x 2 pen stamped along a densely sampled curve
        for x, y in points:
            xi, yi = int(round(x)), int(round(y))
            for dx in (0, 1):
                for dy in (0, 1):
                    if 0 <= xi + dx < 32 and 0 <= yi + dy < 32:
                        put((xi + dx, yi + dy), colour)

    # Both responses are a level run and a 1.5-pixel-per-pixel slope joined
    # by a hyperbolic knee, so the bend reads as a curve and not a corner.
    slope, soft = 1.5, 3.0

    def knee(u):
        return slope * (math.sqrt(u * u + soft * soft) + u - soft) / 2.0

    def lowpass(x):
        return 7.0 + knee(x - 15.0)

    def highpass(x):
        return 14.0 + knee(12.0 - x)

    steps = [4 + i / 8.0 for i in range(0, 8 * 24)]
    stroke([(x, lowpass(x)) for x in steps if lowpass(x) <= 25.5], I_RED)
    stroke([(x, highpass(x)) for x in steps if highpass(x) <= 25.5], I_BLUE)

    # axes drawn last so the curves never cover them
    ax, ay = 2, 29
    for y in range(0, ay + 1):
        put((ax, y), I_BLACK)
    for x in range(ax, 32):
        put((x, ay), I_BLACK)
    for i in (1, 2):                # arrowheads: 1, 3, 5 pixels wide
        for j in range(-i, i + 1):
            put((ax + j, i), I_BLACK)
            put((31 - i, ay + j), I_BLACK)

    for dy, row in enumerate(DIGITS[order]):
        for dx, ch in enumerate(row):
            if ch == "X":
                put((24 + dx, 1 + dy), I_OLIVE)
    return img


def save_icon(img, path):
    img.save(path, format="PNG", bits=4, optimize=False)


def main():
    out = {
        "ondavi/images/lowpass.bmp": ondavi_lowpass,
        "ondavi/images/highpass.bmp": ondavi_highpass,
        "tremsel/images/lowpass.bmp": tremsel_lowpass,
        "tremsel/images/highpass.bmp": tremsel_highpass,
    }
    for rel, make in out.items():
        path = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        make().save_bmp(path)
        print("wrote", rel)
    for prog, order in (("ondavi", "2"), ("tremsel", "3")):
        rel = f"{prog}/images/{prog}.png"
        path = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        save_icon(icon(order), path)
        print("wrote", rel)


if __name__ == "__main__":
    main()

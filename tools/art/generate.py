#!/usr/bin/env python3
"""Draws the game's 2D art into content/ui/ with its manifest.

    python3 tools/art/generate.py [--out DIR] [--only NAME ...] [--jobs N] [--sheet FILE] [--table]

Everything is drawn from shapes in code (standard library only), so the output is the same on
every run. --sheet writes one contact sheet of all sprites for a quick look.
"""
import argparse
import json
import os
import sys
from multiprocessing import Pool
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, str(Path(__file__).resolve().parent))

import brand  # noqa: E402
import flags  # noqa: E402
import icons  # noqa: E402
import layouts  # noqa: E402
import people  # noqa: E402
import worldmap  # noqa: E402
from raster import Canvas, hexc, write_png  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
MODULES = (brand, icons, flags, people, worldmap, layouts)


def all_sprites():
    sprites = []
    for m in MODULES:
        sprites.extend(m.SPRITES)
    names = [s.name for s in sprites]
    dupes = sorted({n for n in names if names.count(n) > 1})
    if dupes:
        raise SystemExit("duplicate sprite names: " + ", ".join(dupes))
    return sprites


def _render(args):
    name, out = args
    sprite = next(s for s in all_sprites() if s.name == name)
    canvas = sprite.make()
    if (canvas.w, canvas.h) != tuple(sprite.size):
        raise SystemExit(f"{name}: drawn {canvas.w}x{canvas.h}, listed {sprite.size[0]}x{sprite.size[1]}")
    canvas.save_png(os.path.join(out, name + ".png"))
    return name


def manifest(sprites):
    return {
        "about": "Interface sprites. Sizes in pixels; pivot as fractions of width and height from the "
                 "bottom-left corner; border (9-slice) in pixels as left, bottom, right, top.",
        "sprites": [s.entry() for s in sprites],
        "map": worldmap.manifest_section(),
    }


def write_sheet(sprites, out, path, cell=112, cols=16):
    from png_read import read_png

    rows = (len(sprites) + cols - 1) // cols
    sheet = Canvas(cols * cell, rows * cell, background=hexc("3A4A5A"))
    for i, s in enumerate(sprites):
        w, h, px = read_png(os.path.join(out, s.name + ".png"))
        step = max(1, -(-max(w, h) // (cell - 8)))  # nearest-pixel shrink, enough for a look
        tw, th = w // step, h // step
        ox, oy = (i % cols) * cell + (cell - tw) // 2, (i // cols) * cell + (cell - th) // 2
        for y in range(th):
            for x in range(tw):
                j = ((y * step) * w + x * step) * 4
                a = px[j + 3] / 255.0
                if a <= 0:
                    continue
                k = (oy + y) * sheet.w + ox + x
                t = 1 - a
                sheet.R[k] = px[j] / 255.0 * a + sheet.R[k] * t
                sheet.G[k] = px[j + 1] / 255.0 * a + sheet.G[k] * t
                sheet.B[k] = px[j + 2] / 255.0 * a + sheet.B[k] * t
    write_png(path, sheet.w, sheet.h, sheet.rgba_bytes())


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=str(ROOT / "content" / "ui"))
    ap.add_argument("--only", nargs="*", help="draw only these sprites; the manifest stays complete")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--sheet", help="also write a contact sheet of the drawn sprites to this PNG")
    ap.add_argument("--table", action="store_true", help="print the sprite table (Markdown) and stop")
    args = ap.parse_args()

    sprites = all_sprites()
    if args.table:
        print("| sprite | size | for |")
        print("|---|---|---|")
        for s in sprites:
            print(f"| `{s.name}` | {s.size[0]}x{s.size[1]} | {s.use} |")
        return
    chosen = sprites
    if args.only:
        unknown = [n for n in args.only if n not in {s.name for s in sprites}]
        if unknown:
            raise SystemExit("unknown sprites: " + ", ".join(unknown))
        chosen = [s for s in sprites if s.name in args.only]

    out = args.out
    os.makedirs(out, exist_ok=True)
    if not args.only:
        # A full run leaves nothing behind from sprites that were renamed or dropped.
        keep = {s.name + ".png" for s in sprites} | {"manifest.json"}
        for f in sorted(os.listdir(out)):
            if f.endswith(".png") and f not in keep:
                os.remove(os.path.join(out, f))
    # Big pictures first so the pool finishes evenly.
    order = sorted(chosen, key=lambda s: -s.size[0] * s.size[1])
    work = [(s.name, out) for s in order]
    if args.jobs > 1:
        with Pool(args.jobs) as pool:
            for name in pool.imap_unordered(_render, work):
                print("drew", name, flush=True)
    else:
        for w in work:
            print("drew", _render(w), flush=True)
    with open(os.path.join(out, "manifest.json"), "w") as f:
        json.dump(manifest(sprites), f, indent=2)
        f.write("\n")
    if args.sheet:
        write_sheet(chosen, out, args.sheet)


if __name__ == "__main__":
    main()

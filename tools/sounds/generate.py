#!/usr/bin/env python3
"""Writes the game's sounds into content/audio/ with their manifest.

    python3 tools/sounds/generate.py [--out DIR] [--only NAME ...]

Effects and voices are 16-bit mono WAV at 22050 Hz; music is Ogg Vorbis (stereo, 22050 Hz) made by
sox. The output is the same on every run, so regenerating only changes what a recipe changed.
"""
import argparse
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, str(Path(__file__).resolve().parent))

import effects  # noqa: E402
import music  # noqa: E402
import synth  # noqa: E402
import voices  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
MUSIC_QUALITY = "3"  # Vorbis quality: about 64 kbit/s for stereo at 22050 Hz


def entries():
    """Every clip: (manifest entry, function that writes the file into a folder)."""
    out = []
    for name, recipe, loops, use in effects.EFFECTS:
        entry = {"name": name, "file": f"audio/{name}.wav", "kind": "sfx"}
        if loops:
            entry["loop"] = True
        write = lambda folder, r=recipe, lp=loops, n=name: synth.write_wav(folder / f"{n}.wav", effects.render(r, lp))
        out.append((entry, write, use))
    for name, text, use in voices.all_lines():
        entry = {"name": name, "file": f"audio/{name}.wav", "kind": "voice", "text": text}
        write = lambda folder, t=text, n=name: synth.write_wav(folder / f"{n}.wav", voices.speak(t, voices.gender_of(n)))
        out.append((entry, write, use))
    for track in music.TRACKS:
        name = track["name"]
        entry = {"name": name, "file": f"audio/{name}.ogg", "kind": "music", "playlists": track["playlists"]}
        out.append((entry, lambda folder, t=track: write_music(folder, t), "music: " + ", ".join(track["playlists"])))
    return out


def write_music(folder, track):
    left, right = music.render(track)
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "track.wav"
        synth.write_wav(wav, [left, right])
        # -R keeps sox's random numbers (the Ogg stream serial) the same on every run.
        subprocess.run(["sox", "-R", str(wav), "--comment", "", "-C", MUSIC_QUALITY,
                        str(folder / f"{track['name']}.ogg")], check=True)


def print_table():
    print("| clip | kind | file | for |")
    print("|---|---|---|---|")
    for entry, _, use in entries():
        said = f' "{entry["text"]}"' if "text" in entry else ""
        loop = " (loops)" if entry.get("loop") else ""
        print(f"| {entry['name']} | {entry['kind']} | {entry['file']} | {use}{loop}{said} |")


def check_tools():
    missing = [tool for tool in ("sox", "espeak-ng") if shutil.which(tool) is None]
    if missing:
        sys.exit(f"missing {', '.join(missing)}: apt-get install python3 sox libsox-fmt-base espeak-ng")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, default=ROOT / "content" / "audio")
    parser.add_argument("--only", nargs="*", help="regenerate only these clips (the manifest is still complete)")
    parser.add_argument("--table", action="store_true", help="print the clip table for the README and stop")
    args = parser.parse_args()
    if args.table:
        print_table()
        return
    check_tools()
    args.out.mkdir(parents=True, exist_ok=True)
    all_entries = entries()
    known = {e["name"] for e, _, _ in all_entries}
    for name in args.only or []:
        if name not in known:
            sys.exit(f"unknown clip '{name}'")
    for entry, write, _ in all_entries:
        if args.only and entry["name"] not in args.only:
            continue
        print(f"{entry['kind']:6} {entry['name']}", flush=True)
        write(args.out)
    manifest = {"clips": [e for e, _, _ in all_entries]}
    (args.out / "manifest.json").write_text(json.dumps(manifest, indent=2) + "\n")


if __name__ == "__main__":
    main()

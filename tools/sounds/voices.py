"""The spoken lines, said by espeak-ng in a male and a female voice.

The job announcement is put together from parts ("Your job is", from-country, "to", to-country), so
each part is its own clip; border greetings, the toll and check-point calls and the weather report are
whole sentences.
"""
import subprocess
import tempfile
from pathlib import Path

from synth import RATE, fade, normalize, read_wav_mono

VOICES = {"Male": "en+m3", "Female": "en+f3"}
SPEED = 150  # words a minute: clear over engine noise

# (clip prefix for announcements, clip prefix for greetings, spoken name)
COUNTRIES = [
    ("Pak", "WPak", "Pakistan"),
    ("India", "WIndia", "India"),
    ("China", "WChina", "China"),
    ("Russia", "WRussia", "Russia"),
    ("Europe", "WEurope", "Europe"),
    ("Turkey", "WTurkey", "Turkey"),
    ("Egypt", "WEgypt", "Egypt"),
    ("Iran", "WIran", "Iran"),
    ("SA", "WSA", "Saudi Arabia"),
]

LINES = [
    ("YourJobIs", "Your job is", "job announcement, first part"),
    ("To", "to", "job announcement, between the countries"),
    ("PayToll", "Please pay the toll tax.", "toll plaza"),
    ("StopAt", "Stop at check point for inspection.", "police check point"),
    ("Weather", "Here is the weather report.", "weather panel"),
]


def all_lines():
    """(clip name, text, use) for every spoken clip."""
    lines = []
    for prefix, text, use in LINES:
        for gender in VOICES:
            lines.append((prefix + gender, text, use))
    for short, greet, spoken in COUNTRIES:
        for gender in VOICES:
            lines.append((short + gender, spoken, "job announcement, country name"))
            lines.append((greet + gender, f"Welcome to {spoken}.", "border greeting"))
    return lines


def gender_of(name):
    return "Male" if name.endswith("Male") and not name.endswith("Female") else "Female"


def speak(text, gender):
    """Returns the line as float samples at the kit's rate, trimmed of leading and trailing silence."""
    with tempfile.TemporaryDirectory() as tmp:
        path = Path(tmp) / "line.wav"
        subprocess.run(["espeak-ng", "-v", VOICES[gender], "-s", str(SPEED), "-w", str(path), text], check=True)
        samples, rate = read_wav_mono(path)
    if rate != RATE:
        raise RuntimeError(f"espeak-ng wrote {rate} Hz, expected {RATE}")
    loud = [i for i, s in enumerate(samples) if abs(s) > 0.01]
    if not loud:
        raise RuntimeError(f"espeak-ng produced silence for {text!r}")
    pad = int(0.03 * RATE)
    trimmed = samples[max(0, loud[0] - pad): loud[-1] + pad]
    return normalize(fade(trimmed, 0.005, 0.02), 0.85)

"""Plays ABC notation on the General MIDI sound font."""

import math
import re
import struct
from pathlib import Path

from jobs import BakeError, run
from waves import RATE

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
HALL = {"room-size": 0.62, "damp": 0.35, "width": 0.9, "level": 0.75}
TEMPO, METRE = 0x51, 0x58
PITCHES = ("=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B")


def play(abc, wave, reverb=True):
    """Renders a tune in stereo, with its tail, and returns the length of its bars in seconds."""
    if not SOUND_FONT.is_file():
        raise BakeError(f"{SOUND_FONT} is missing; install musescore-general-soundfont-small")
    text, midi = wave.with_suffix(".abc"), wave.with_suffix(".mid")
    text.write_text(abc, encoding="utf-8")
    # abc2midi carries on after a bar of the wrong length, which would put the voices out of step.
    if complaints := re.findall(r"^(?:Error|Warning).*", run("abc2midi", text, "-o", midi), re.MULTILINE):
        raise BakeError("; ".join(complaints[:5]))
    settings = {"dynamic-sample-loading": 1, "chorus.active": 0, "reverb.active": int(reverb)}
    settings.update({f"reverb.{name}": value for name, value in HALL.items()})
    options = [word for name, value in settings.items() for word in ("-o", f"synth.{name}={value}")]
    run("fluidsynth", "-niq", *options, "-g", 0.2, "-r", RATE, "-O", "s32", "-T", "wav", "-F", wave, SOUND_FONT, midi)
    return _seconds(midi.read_bytes())


def phrase(program, tempo, notes):
    """A tune of one voice, without bar lines. A plain letter lasts half a beat."""
    return f"X:1\nM:none\nL:1/8\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n%%MIDI nobeataccents\n{notes}\n"


def drum(key):
    """A tune of one stroke on a General MIDI drum."""
    octave = key // 12 - 5
    note = PITCHES[key % 12] + ("'" * octave if octave > 0 else "," * -octave)
    return f"X:1\nM:none\nL:1/4\nQ:1/4=60\nK:C\n%%MIDI channel 10\n{note}\n"


def _seconds(midi):
    """From the start to the end of the last bar that holds a note."""
    ticks_a_beat, = struct.unpack_from(">H", midi, 12)
    tempos, beats_a_bar, last_note = set(), 4, 0
    for tick, kind, data in _events(midi):
        if kind == TEMPO:
            tempos.add(int.from_bytes(data, "big"))
        elif kind == METRE:
            beats_a_bar = data[0] * 4 / 2 ** data[1]
        elif kind & 0xF0 == 0x90:
            last_note = max(last_note, tick)
    if len(tempos) != 1:
        raise BakeError("a tune needs exactly one tempo")
    bars = math.floor(last_note / ticks_a_beat / beats_a_bar) + 1
    return bars * beats_a_bar * tempos.pop() / 1e6


def _events(midi):
    """Yields (tick, status or meta type, data) of every track. abc2midi never uses running status."""
    position = 14

    def take(count):
        nonlocal position
        position += count
        return midi[position - count:position]

    def number():
        value = 0
        while (byte := take(1)[0]) & 0x80:
            value = (value | byte & 0x7F) << 7
        return value | byte

    while position < len(midi):
        size = int.from_bytes(take(8)[4:], "big")
        end, tick = position + size, 0
        while position < end:
            tick += number()
            status = take(1)[0]
            if status == 0xFF:
                yield tick, take(1)[0], take(number())
            else:
                yield tick, status, take(1 if status & 0xE0 == 0xC0 else 2)

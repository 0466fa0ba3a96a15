#!/usr/bin/env python3
"""Writes the 1.x scores in tests/data/mvf1/ straight from the byte layout of the old files,
independently of the program's importer. Run it from tests/data; the results are committed.

SONATE.MVF ("MVF011", with layout block) has two movements whose records lie in the file in
the opposite order of the chain. Movement 1 (3/4, G major, a pickup of one beat) has two voices
with repeats and both endings; the cello's voice file is named in upper case (SONATE.1A).
Movement 2 (alla breve, F sharp minor) has five voices: a repeat that ends and begins again,
an empty, a missing and two voice files cut inside a record, and the kinds of records that
give no note.

LIED.MVF ("MVF010") has one movement in 4/4 with a pickup; its voice file is named in lower
case (lied.3)."""

import os
import struct

C, D, E, F, G, A, H, PAUSE = 2, 4, 6, 7, 9, 11, 13, 16


def text(wert, breite):
    roh = wert.encode("cp850")
    assert len(roh) < breite
    return roh + bytes(breite - len(roh))


def oktave(zahl):
    """The nibble of an octave number (7 = one-line octave, the octave of middle C)."""
    return (zahl - 3) % 16


def record(code, laenge, okt=7, acc=0, akkord=(), orn=0, dyn=5, bindung=1, takt=1, vmarke=0,
           punkt=0):
    """One 8-byte voice record. akkord: up to two (code, octave, accidental) chord notes.
    takt: bar code; 1 adds no bar line."""
    noten = [(code, okt, acc)] + list(akkord) + [(0, 0, 0)] * (2 - len(akkord))
    b = [(c & 0x1F) | ((a & 7) << 5) for c, _, a in noten]
    b.append(laenge)
    nibble = [oktave(o) if c else 0 for c, o, _ in noten]
    b.append(nibble[0] | (nibble[1] << 4))
    b.append(nibble[2] | (orn << 4))
    b.append(dyn | (bindung << 4) | 0xC0)  # bits 6-7 are not read
    b.append(takt | (vmarke << 3) | (punkt << 4) | 0xA0)  # bits 5-7 are not read
    return bytes(b)


def kanalblock(regler):
    """regler: {controller: (coarse, fine)}; the mask switches exactly these on."""
    maske = sum(1 << k for k in regler)
    werte = b"".join(struct.pack("<BB", *regler.get(k, (k, 100 + k))) for k in range(13))
    return struct.pack("<H", maske) + werte + b"\xee" * 6


def satz(nummer, titel, tonart, zaehler, nenner, auftakt, tempo, stimmen, kanalbloecke):
    """stimmen: 16 slots of (name, clef, voice file number, program, channel)."""
    assert len(stimmen) == 16
    roh = struct.pack("<B", nummer) + text(titel, 50) + text(tonart, 4)
    roh += struct.pack("<BBHBB", zaehler, nenner, auftakt, tempo,
                       sum(1 for s in stimmen if s[0]))
    roh += bytes(s[1] for s in stimmen) + bytes(s[2] for s in stimmen)
    roh += b"".join(text(s[0], 50) for s in stimmen)
    roh += bytes(s[3] for s in stimmen) + bytes(s[4] for s in stimmen)
    roh += b"".join(kanalbloecke.get(k, kanalblock({})) for k in range(16))
    assert len(roh) == 1469
    return roh


def leer(anzahl):
    """Unused slots: channel 15, program 0."""
    return [("", 0, 0, 0, 15)] * anzahl


def layoutblock():
    roh = text("a4paper", 50) + text("article", 9) + text("plain", 14)
    roh += struct.pack("<Bi", 1, 4)             # 11pt, a bar number every 4 bars
    roh += b"\x5a"                              # not read
    roh += struct.pack("<Bi", 1, 12)            # line spacing, mm at music size 10
    roh += struct.pack("<BB", 1, 0)             # new page after a movement, no tempo
    roh += struct.pack("<10i", 0, 0, 160, 0, 0, 0, 0, 230, 0, 0)  # mm
    roh += struct.pack("<H", 0x0084)            # text width and text height are written
    assert len(roh) == 128
    return roh


def schreibe(name, roh):
    with open(os.path.join("mvf1", name), "wb") as f:
        f.write(roh)


def voice(*records):
    return b"".join(records)


os.makedirs("mvf1", exist_ok=True)

# --- SONATE.MVF, movement 1 "Allegro": 3/4, pickup of one quarter ---------------------------
allegro = satz(1, "Allegro", "G", 3, 4, 1, 96, [
    ("Violine", 0, 0, 40, 0),
    ("Violoncello", 6, 10, 42, 1),
] + leer(5) + [("", 0, 0, 73, 2)] + leer(8), {
    0: kanalblock({0: (64, 0), 6: (100, 0)}),
    1: kanalblock({7: (20, 5)}),
})
schreibe("SONATE.10", voice(
    record(D, 4, okt=8),                                          # pickup
    record(G, 4, akkord=((H, 7, 0), (D, 8, 0)), dyn=8),           # chord g1 h1 d2, f
    record(A, 8, punkt=1, bindung=0),                             # a1 dotted eighth, slur
    record(H, 16, bindung=2),                                     # h1 sixteenth, slur ends
    record(C, 4, okt=8, acc=1, orn=1),                            # cis2 with trill
    record(D, 4, okt=8, takt=0),                                  # |: d2
    record(E, 8, okt=8, vmarke=1),
    record(F, 8, okt=8, acc=1),                                   # fis2
    record(G, 4, okt=8),
    record(D, 2, okt=8, punkt=1),                                 # d2 dotted half
    record(A, 2, okt=8, takt=3),                                  # first ending
    record(PAUSE, 4, okt=0, takt=2),                              # :|
    record(G, 2, okt=8, punkt=1, takt=4),                         # second ending
))
schreibe("SONATE.1A", voice(
    record(PAUSE, 4, okt=0),
    record(G, 2, okt=5, punkt=1),
    record(D, 2, okt=6, punkt=1, takt=0),
    record(H, 2, okt=5, punkt=1),
    record(C, 2, okt=6, takt=3),
    record(PAUSE, 4, okt=0, takt=2),
    record(G, 2, okt=5, punkt=1, takt=4),
))

# --- SONATE.MVF, movement 2 "Menuett": alla breve, five voices ------------------------------
menuett = satz(2, "Menuett", "fis", 255, 2, 0, 60, [
    ("Oboe", 0, 0, 68, 0),
    ("Fagott", 6, 1, 70, 1),
    ("Horn", 0, 2, 60, 2),
    ("Viola", 3, 3, 41, 3),
    ("Kontrabass", 6, 4, 43, 4),
] + leer(11), {})
schreibe("SONATE.20", voice(
    record(F, 2, acc=1),                                          # fis1
    record(A, 2, takt=2),                                         # a1 :|
    record(H, 2, takt=0),                                         # |: h1, one line :|:
    record(C, 2, okt=8, acc=1, takt=5),                           # dotted line, cis2
    record(F, 1, okt=8, acc=1, takt=2),                           # fis2 :| ends the voice
))
schreibe("SONATE.21", b"")                                        # empty
# SONATE.22 is missing
schreibe("SONATE.23", voice(
    record(A, 2, okt=6),
    record(0, 2, okt=6),                                          # no note: a place in time
    record(C, 2, okt=7, takt=6),
    record(H, 2, okt=6, takt=7),
) + b"\x02\x00\x00")                                              # cut inside a record
schreibe("SONATE.24", b"\x09\x00\x00\x02\x02")                    # not even one record

# The chain: header, link → Allegro (at the end), Allegro's link → Menuett (first), 0 ends.
kopf = b"MVF011" + text("Sonate in G", 50) + text("Anonymus", 50) + layoutblock()
menuett_ort = len(kopf) + 4
allegro_ort = menuett_ort + len(menuett) + 4
schreibe("SONATE.MVF", kopf + struct.pack("<I", allegro_ort)
         + menuett + struct.pack("<I", 0)
         + allegro + struct.pack("<I", menuett_ort))

# --- LIED.MVF: "MVF010", one movement in 4/4 with a pickup of one quarter -------------------
lied = satz(0, "Kuckuck", "F", 4, 4, 1, 120, [("Gesang", 0, 3, 0, 5)] + leer(15), {})
schreibe("lied.3", voice(
    record(C, 4, okt=8),
    record(A, 2), record(C, 4, okt=8), record(A, 4),
    record(G, 4), record(F, 4), record(G, 2),
    record(F, 1),
))
kopf = b"MVF010" + text("Kuckuck, Kuckuck", 50) + text("Volksweise", 50)
schreibe("LIED.MVF", kopf + struct.pack("<I", len(kopf) + 4) + lied + struct.pack("<I", 0))

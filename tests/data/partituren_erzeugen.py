#!/usr/bin/env python3
"""Writes the small score files in this folder straight from the byte layout of the score file,
independently of the program's own writer. Run it from this folder; the results are committed.

The pointer fields hold deliberately meaningless bytes and some text fields hold bytes after
their terminating NUL: a reader must ignore the former and a writer must keep both."""

import struct


def text(wert, breite):
    roh = wert if isinstance(wert, bytes) else wert.encode("cp850")
    assert len(roh) < breite
    return roh + bytes(breite - len(roh))


def layout():
    felder = text("a4paper", 50) + text("article", 9) + text("plain", 14)
    felder += struct.pack("<BiBiBiBB", 1, 4, 0, 0, 1, 300, 1, 0)
    felder += struct.pack("<10iH", 0, 0, 1700, 0, 0, 0, 0, 2400, 0, 0, 0x0004)
    assert len(felder) == 132
    return felder


def kanal_einst(versatz):
    kanaele = b""
    for k in range(16):
        aktiv = [1 if j == k else 0 for j in range(16)]
        werte = b"".join(struct.pack("<BB", (64 + j + versatz) % 128, j) for j in range(16))
        kanaele += struct.pack("<B16i", (8 * k + versatz) % 128, *aktiv) + werte
    namen = b"".join(text("Regler %d" % j, 32) for j in range(16))
    regler = b"".join(struct.pack("<BB", j, versatz % 128) for j in range(16))
    ergebnis = kanaele + namen + regler
    assert len(ergebnis) == 2096
    return ergebnis


def systeme(untersysteme):
    ergebnis = struct.pack("<iHBB", 1, 0, 1, 20) + bytes(untersysteme) + bytes([16] * 6)
    ergebnis += bytes(24)
    assert len(ergebnis) == 44
    return ergebnis


def dynamik(stufe):
    return bytes([127, 110, 95, 80, 65, 50, 35, 20 + stufe]) + struct.pack("<bb", 10, -10)


def stueck(titel, komponist, satz_anzahl, zeiger):
    roh = text(titel, 128) + text(komponist, 128)
    roh += struct.pack("<i", 1) + layout()
    roh += struct.pack("<i", 0) + kanal_einst(0)
    roh += struct.pack("<i", 0) + systeme([2, 1, 1, 1, 1, 1])
    roh += struct.pack("<i", 1) + dynamik(0)
    roh += struct.pack("<B", satz_anzahl) + zeiger
    assert len(roh) == 2559
    return roh


def satz(titel, komponist, stimmen_anzahl, zeiger):
    roh = text(titel, 128) + text(komponist, 128)
    roh += struct.pack("<i", 0) + kanal_einst(3)
    roh += struct.pack("<i", 1) + systeme([2, 1, 1, 1, 1, 1])
    roh += struct.pack("<i", 0) + dynamik(1)
    roh += struct.pack("<B", stimmen_anzahl) + zeiger
    assert len(roh) == 2423
    return roh


def stimme(name, kanal, system, untersystem, noten, zeiger):
    roh = text(name, 128) + struct.pack("<bB", -2, kanal) + text("Klavier", 260)
    roh += struct.pack("<BBBi", system, untersystem, 1, 0) + dynamik(2)
    roh += struct.pack("<I", len(noten)) + zeiger
    assert len(roh) == 415
    return roh + b"".join(noten)


# Bit fields of an entry: (first bit, width); the record is 56 bits, little-endian.
FELDER = {
    "zaehler": (0, 9), "nenner": (9, 9), "typ": (18, 4),
    "laenge": (22, 8), "versetzung": (30, 3), "ornament": (33, 8), "dynamik": (41, 4),
    "bindung": (45, 2), "punktierung": (47, 2), "oktave": (50, 4),
    "taktstrich": (22, 8), "wortAnzahl": (32, 8), "erstesWort": (40, 16),
}


def note(**werte):
    zahl = 0
    for name, wert in werte.items():
        start, breite = FELDER[name]
        zahl |= (wert & ((1 << breite) - 1)) << start
    return zahl.to_bytes(7, "little")


ANFANG = [bytes.fromhex(h) for h in
          ("00022000000000", "00022400000000", "0002301E000100", "00022801010000")]


def ton(typ, laenge, oktave, zaehler, nenner, **mehr):
    return note(typ=typ, laenge=laenge, oktave=oktave, zaehler=zaehler, nenner=nenner,
                dynamik=5, bindung=1, **mehr)


def textblock(wert):
    if wert is None:
        return struct.pack("<I", 0)
    roh = wert.encode("cp850") + b"\0"
    return struct.pack("<I", len(roh)) + roh


def datei(name, teile):
    with open(name, "wb") as f:
        f.write(b"MVF020" + b"".join(teile))


datei("leer.MVF", [
    stueck("Leere Partitur", "", 0, b"\xef\xbe\xad\xde"),
    struct.pack("<ii", 0, 0),
])

sopran = ANFANG + [
    ton(0, 4, 7, 0, 1, versetzung=1, ornament=11),
    ton(1, 8, 7, 1, 4, punktierung=1),
    note(typ=13, zaehler=0, nenner=1, wortAnzahl=2, erstesWort=258),
    ton(2, 2, 7, 3, 16),
    note(typ=11, zaehler=1, nenner=2, taktstrich=3),
]
bass = ANFANG + [note(typ=7, laenge=1, zaehler=0, nenner=1)]
datei("lied.MVF", [
    stueck("Frühlingslied", "Anonymus", 1, b"\x10\x20\x30\x40"),
    satz(b"Allegro\0Rest eines alten Titels", "Satzkomponist", 2, b"\x50\x60\x70\x80"),
    stimme("Sopran", 0, 1, 1, sopran, b"\x01\x02\x03\x04"),
    stimme("Baß", 2, 1, 2, bass, b"\xaa\xbb\xcc\xdd"),
    textblock("la le lu"), textblock("Zweite Strophe"),
    struct.pack("<ii", 1, 250),
])

datei("zwei_saetze.MVF", [
    stueck("Zwei Sätze", "Ich", 2, b"\xff\xff\xff\xff"),
    satz("Erster Satz", "", 1, b"\x00\x00\x00\x01"),
    stimme("Leer", 15, 2, 1, [], b"\x12\x34\x56\x78"),
    satz("Zweiter Satz", "", 1, b"\x00\x00\x00\x02"),
    stimme("Melodie", 1, 1, 1, ANFANG, b"\x87\x65\x43\x21"),
    textblock(None), textblock(None),
    textblock(""), textblock(None),
    struct.pack("<ii", 0, 0),
])

#!/usr/bin/env python3
"""Checks the layers of the folders.

    schichten.py QUELLORDNER ORDNER... -- PROGRAMME...

ORDNER are the layered folders, lowest first; PROGRAMME the folders of the programs on top.
A core file (a folder's top level) may include core headers of its own folder and of the
folders before it; a ui/ file may include any core header and ui/ headers of its own folder and
of the folders before it; a program's files may include anything but are included by nobody.
Every include against that is listed with file and line; the exit status is then 1.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def schicht(pfad, rang):
    """(rank of the folder, whether it is ui) of a path inside the tree; None outside."""
    teile = pfad.split('/')
    if len(teile) < 2 or teile[0] not in rang:
        return None
    return rang[teile[0]], len(teile) > 2 and teile[1] == 'ui'


def verstoss(von, nach, namen):
    (rang_von, ui_von), (rang_nach, ui_nach) = von, nach
    if ui_nach and not ui_von:
        return 'Kern bindet Fensterteil ein'
    if ui_nach or not ui_von:
        if rang_nach > rang_von:
            return '%s liegt über %s' % (namen[rang_nach], namen[rang_von])
    return None


def pruefe(quelle, ordner, programme):
    rang = {name: i for i, name in enumerate(ordner + programme)}
    namen = ordner + programme
    fehler = []
    for oberordner in namen:
        for wurzel, _, dateien in os.walk(os.path.join(quelle, oberordner)):
            for datei in sorted(dateien):
                if not datei.endswith(('.cpp', '.h')):
                    continue
                pfad = os.path.relpath(os.path.join(wurzel, datei), quelle)
                von = schicht(pfad, rang)
                with open(os.path.join(quelle, pfad), encoding='utf-8', errors='replace') as f:
                    for nummer, zeile in enumerate(f, 1):
                        treffer = INCLUDE.match(zeile)
                        nach = treffer and schicht(treffer.group(1), rang)
                        grund = nach and verstoss(von, nach, namen)
                        if grund:
                            fehler.append('%s:%d: bindet %s ein: %s' %
                                          (pfad, nummer, treffer.group(1), grund))
    return fehler


def main(argv):
    if len(argv) < 3 or '--' not in argv:
        print(__doc__, file=sys.stderr)
        return 2
    trenner = argv.index('--')
    fehler = pruefe(argv[1], argv[2:trenner], argv[trenner + 1:])
    for zeile in fehler:
        print(zeile, file=sys.stderr)
    if fehler:
        print('Schichtfehler: %d Einbindungen gegen die Reihenfolge %s' %
              (len(fehler), ' → '.join(argv[2:trenner])), file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

/*
 * Turns a MIDI file into text lines by running an embedded python3 script that uses mido, so the
 * result comes from a reader separate from the program's own. The script adds up each track's
 * delta times into absolute ticks and prints one line per message. Nur then filters those lines by
 * substring.
 */
#include "tests/support/midi_lesen.h"

#include <QProcess>

namespace {

// A file mido cannot open prints "Fehler: ..." and exits with 0, so the error arrives as the only
// stdout line.
const char* skript = R"(
import sys, mido
try:
    f = mido.MidiFile(sys.argv[1])
except Exception as e:
    print('Fehler:', e)
    sys.exit(0)
print('typ', f.type, 'spuren', len(f.tracks), 'ticks', f.ticks_per_beat)
for i, spur in enumerate(f.tracks):
    print('spur', i)
    t = 0
    for m in spur:
        t += m.time
        if m.type == 'note_on': print(t, 'on', m.channel, m.note, m.velocity)
        elif m.type == 'note_off': print(t, 'off', m.channel, m.note, m.velocity)
        elif m.type == 'control_change': print(t, 'cc', m.channel, m.control, m.value)
        elif m.type == 'program_change': print(t, 'prog', m.channel, m.program)
        elif m.type == 'pitchwheel': print(t, 'pitch', m.channel, m.pitch)
        elif m.type == 'set_tempo': print(t, 'tempo', m.tempo)
        elif m.type == 'time_signature': print(t, 'takt', '%d/%d' % (m.numerator, m.denominator))
        elif m.type == 'key_signature': print(t, 'tonart', m.key)
        elif m.type in ('text', 'copyright'): print(t, m.type, repr(m.text))
        elif m.type == 'track_name': print(t, m.type, repr(m.name))
        elif m.type == 'end_of_track': print(t, 'ende')
        else: print(t, m.type)
)";

} // namespace

std::vector<std::string> MidiEreignisse(const std::string& datei) {
    QProcess python;
    python.start("/usr/bin/python3", {"-c", skript, QString::fromStdString(datei)});
    // This also happens when python3 cannot be started, since the wait then returns false as well.
    if (!python.waitForFinished(60000)) return {"Fehler: python3 endet nicht"};
    const QString aus = QString::fromUtf8(python.readAllStandardOutput());
    std::vector<std::string> zeilen;
    // Empty parts are skipped, so the final newline adds no empty entry.
    for (const QString& z : aus.split('\n', Qt::SkipEmptyParts)) zeilen.push_back(z.toStdString());
    // No output at all means the script stopped before printing anything, for example on a failed
    // import, so its stderr becomes the error text.
    if (zeilen.empty()) zeilen.push_back("Fehler: " + python.readAllStandardError().toStdString());
    return zeilen;
}

std::vector<std::string> Nur(const std::vector<std::string>& zeilen, const std::string& art) {
    std::vector<std::string> auswahl;
    for (const std::string& z : zeilen)
        if (z.find(art) != std::string::npos) auswahl.push_back(z);
    return auswahl;
}

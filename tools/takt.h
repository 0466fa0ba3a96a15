#pragma once

#include "model/note.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

struct AUSGABE;

// Bar line styles the computation writes; every other style is the user's and is kept.
constexpr uint8_t taktstrichBerechnet = 0;
constexpr uint8_t taktstrichHalbtakt = 9;

// A voice never grows beyond this many entries through bar lines: a tiny meter under notes many
// whole notes apart would otherwise fill the memory with lines nobody can read.
constexpr size_t maxTaktEintraege = 1'000'000;

// Why a run left the voice as it was.
enum class TAKTFEHLER {
    Keiner,
    Abgebrochen, // the cancel request came while the voice was being worked on
    Ungenau,     // a distance the run would have to write has no exact fraction in the fields
    ZuVieleEintraege,
};

// The entries after a run: the new ones, or the unchanged ones with the reason.
struct TAKTERGEBNIS {
    std::vector<NOTE> noten;
    TAKTFEHLER fehler = TAKTFEHLER::Keiner;
};

// Asked between entries and while a long note is cut into bars; true stops the run.
using ABBRUCHFRAGE = std::function<bool()>;

// The entries of a voice with computed bar lines at every bar end and dotted lines in the
// middle of each bar of an even meter. Computed lines that no longer stand at a bar end or
// half-bar point are taken out. Every other entry keeps its onset exactly, and a second run
// changes nothing.
TAKTERGEBNIS NotenMitTaktstrichen(std::span<const NOTE> noten, const ABBRUCHFRAGE& abbruch = {});

// The entries of a voice without the computed and dotted lines, their time handed on to the
// entry that follows.
TAKTERGEBNIS NotenOhneTaktstriche(std::span<const NOTE> noten, const ABBRUCHFRAGE& abbruch = {});

// German text telling the user why a voice kept its entries; empty when there is nothing to
// tell (done, or cancelled, which the job reports itself).
std::string TaktFehlerText(TAKTFEHLER fehler);

// Compute or remove the bar lines of one voice of the selection's score, in place; the voice
// stays as it was when the run fails.
TAKTFEHLER Takt(uint8_t satz, uint8_t stimme, AUSGABE* ausgabe);
TAKTFEHLER TaktLoeschen(uint8_t satz, uint8_t stimme, AUSGABE* ausgabe);

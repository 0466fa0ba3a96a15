#pragma once

#include "model/note.h"

#include <cstdint>
#include <span>
#include <vector>

struct AUSGABE;

// Bar line styles the computation writes; every other style is the user's and is kept.
constexpr uint8_t taktstrichBerechnet = 0;
constexpr uint8_t taktstrichHalbtakt = 9;

// The entries of a voice with computed bar lines at every bar end and dotted lines in the
// middle of each bar of an even meter. Computed lines that no longer stand at a bar end or
// half-bar point are taken out; the times of all other entries stay as they were.
std::vector<NOTE> NotenMitTaktstrichen(std::span<const NOTE> noten);

// The entries of a voice without the computed and dotted lines, their time handed on to the
// entry that follows.
std::vector<NOTE> NotenOhneTaktstriche(std::span<const NOTE> noten);

// Compute or remove the bar lines of one voice of the selection's score, in place.
void Takt(uint8_t satz, uint8_t stimme, AUSGABE* ausgabe);
void TaktLoeschen(uint8_t satz, uint8_t stimme, AUSGABE* ausgabe);

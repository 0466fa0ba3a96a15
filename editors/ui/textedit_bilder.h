#pragma once

#include <QPixmap>

// Pictures of the clef and bar-line value sets: a piece of staff with the sign on it.

// Treble, soprano, mezzo-soprano, alto, tenor, baritone and bass clef (0 … 6).
QPixmap MaleSchluessel(int schluessel);

// Light single, single, double, final, begin repeat, end repeat, end and begin repeat, first
// and second ending, dotted (0 … 9).
QPixmap MaleTaktstrich(int taktstrich);

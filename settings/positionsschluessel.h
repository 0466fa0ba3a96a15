#pragma once

#include <string>

// The profile keys under which the windows keep their positions; "Fensterpositionen löschen"
// removes all of them.
constexpr const char* notizbuchPosition = "POSITION NOTEBOOK 2.0";
constexpr const char* texteditPosition = "POSITION TEXTEDIT NOTEBOOK 2.0";
constexpr const char* graphikeditPosition = "POSITION GRAPHIKEDIT FENSTER 2.0";
constexpr const char* hauptfensterPosition = "POSITION HAUPTFENSTER 2.0";
constexpr const char* toolbarPosition = "POSITION TOOLBAR 2.0";
constexpr const char* midiImportPosition = "POSITION MIDI IMPORT NOTEBOOK 2.02";
constexpr const char* liedtexteditPosition = "POSITION LIEDTEXTEDIT NOTEBOOK 2.0";

// The player window of a playback device.
inline std::string SpielerPosition(int geraet) {
    return "POSITION MMPM PLAY 2.1 DEVICE " + std::to_string(geraet);
}

#pragma once

#include "model/ausgabe.h"

class Bearbeiten;

// The generation job of the typesetting commands: the request in the job's data written by
// ErzeugeTeX (a score, ausgabeArt not 0) or EinzelstimmenErzeugen (parts), with the piece's
// title and composer and the movement being written in the progress dialog. False when the
// file is not complete.
bool ErzeugenThread(Bearbeiten& job);

// Runs that job behind the modal progress dialog, owned by the request's window; true when
// the file was written.
bool ErzeugeMitFortschritt(AUSGABE& ausgabe);

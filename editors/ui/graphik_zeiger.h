#pragma once

#include "editors/g_edit_symbole.h"

#include <QCursor>

#include <cstdint>

// The graphic editor's mouse pointer for `zeiger` (3100 … 3114): the plain pointer, then the
// notes and rests 1/1 … 1/64, drawn from the editor's symbol strips. The hot spot sits on the
// note head, where a click takes its pitch from.
QCursor GraphikZeiger(const SYMBOLE& symbole, uint16_t zeiger);

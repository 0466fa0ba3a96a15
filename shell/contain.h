#pragma once

#include "shell/befehle.h"
#include "shell/editorbuch.h"

// The score tree's commands that change the score or open editors: new movement, new voice,
// delete, and the editor commands. The notebooks (commands 131 and 1014) are registered by the
// window, which owns the dialogs.
void RegistriereBaumBefehle(BEFEHLSTABELLE& tabelle, EDITORBUCH& editoren);

// Makes an editor available: registers its commands (text 1012 and F11, graphic 1011 and F12,
// lyrics 1013 and Shift+F11) for the tree.
void RegistriereEditor(BEFEHLSTABELLE& tabelle, EDITORBUCH& editoren, EDITORART art,
                       EDITOR_ANSCHLUSS& anschluss);

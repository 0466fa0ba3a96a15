#pragma once

// Whether a graphical display is there to open windows on. Without one QApplication would
// abort with a message about plugins.
bool AnzeigeVorhanden();

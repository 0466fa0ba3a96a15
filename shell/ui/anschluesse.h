#pragma once

class HAUPTFENSTER;

// Connects the features of the other folders to the main window: each registers its commands,
// so that their menu items and keys become available.
void SchliesseFunktionenAn(HAUPTFENSTER& fenster);

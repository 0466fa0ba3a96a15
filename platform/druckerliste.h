#pragma once

#include <string>
#include <vector>

// The printers of the system as CUPS names them. `hinweis` says in a line why there are none
// (no printer set up, or no lpstat); it is empty when `namen` holds some.
struct DRUCKERLISTE {
    std::vector<std::string> namen;
    std::string hinweis;
};

// Asks `lpstat -e` (the destinations, default printer included), or `lpstat -a` where that
// option is unknown. Waits at most a few seconds for a CUPS server that does not answer.
DRUCKERLISTE HoleDrucker();

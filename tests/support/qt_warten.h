#pragma once

#include <functional>

// Makes sure a Qt application object exists, so that queued events and the ends of started
// programs can be delivered in core tests.
void SichereQtAnwendung();

// Delivers events until `bedingung` holds or `millisekunden` have passed; whether it held.
bool WarteBis(const std::function<bool()>& bedingung, int millisekunden = 20000);

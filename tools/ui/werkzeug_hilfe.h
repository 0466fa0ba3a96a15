#pragma once

// Help panel of the voice tools' dialogs.
constexpr int hilfeWerkzeuge = 70;

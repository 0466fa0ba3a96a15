#pragma once

#include <initializer_list>

class QWidget;

// Scale texts under a slider: one label per position, spread over the slider's width.
QWidget* Skala(QWidget* eltern, std::initializer_list<const char*> texte);

#pragma once

#include <string>

// Cuts `pfad` to its folder and gives the rest to `name`. A leading "/" stays ("/LIED"
// gives "/" and "LIED"); without "/" the folder is empty.
void Trenne_Pfad(std::string& pfad, std::string* name = nullptr);
// Appends `name` to `pfad`, with a "/" between them unless `pfad` is empty or ends in one.
void Verbinde_Pfad(std::string& pfad, const std::string& name);
// Cuts the extension off the last part of `pfad` and gives it (without the dot) to `ext`;
// a path whose last part has no dot stays and gives an empty extension.
void Trenne_Extension(std::string& pfad, std::string* ext = nullptr);

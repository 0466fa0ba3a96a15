#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MVF;
struct AUSGABE;

// The call of a command that reads one score and writes one output: the score, "-o ZIEL" and
// options of the command's own, each with a value.
struct AUSGABEAUFRUF {
    std::string datei;
    std::string ziel; // empty: beside the score
};

// `eigene` is asked for every option other than -o that has a value behind it and answers
// whether it takes it. Nothing when the call is wrong.
std::optional<AUSGABEAUFRUF> LiesAusgabeAufruf(
    const std::vector<std::string>& argumente,
    const std::function<bool(const std::string& option, const std::string& wert)>& eigene);

// Where the output goes: what -o named, else beside the score, named like it with `endung`.
std::string AusgabeZiel(const AUSGABEAUFRUF& aufruf, const std::string& endung);

// The score the call names, read into `partitur`, with every movement and voice marked and the
// output named as AusgabeZiel names it; nothing (the message shown) when the score cannot be
// read or has no voice.
std::unique_ptr<AUSGABE> AusgabeDerPartitur(MVF& partitur, const AUSGABEAUFRUF& aufruf,
                                            const std::string& endung);

#include "melvtool/befehle.h"
#include "model/ausgabe.h"
#include "model/leerzeichen.h"
#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "platform/meldung.h"
#include "typeset/erzeugen.h"

#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct TEX_AUFTRAG {
    std::string datei;
    std::string basis;
    bool einzelstimmen = false;
    bool anhaengen = false;
    bool einheitlich = false;
};

std::optional<TEX_AUFTRAG> LiesArgumente(const std::vector<std::string>& argumente) {
    TEX_AUFTRAG auftrag;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "-o" && i + 1 < argumente.size() && auftrag.basis.empty())
            auftrag.basis = argumente[++i];
        else if (a == "--einzelstimmen")
            auftrag.einzelstimmen = true;
        else if (a == "--anhaengen")
            auftrag.anhaengen = true;
        else if (a == "--einheitlich")
            auftrag.einheitlich = true;
        else if (!a.empty() && a[0] != '-' && auftrag.datei.empty())
            auftrag.datei = a;
        else
            return std::nullopt;
    }
    if (auftrag.datei.empty()) return std::nullopt;
    return auftrag;
}

// Beside the score and named like it; blanks become "_", as TeX programs stumble over them.
std::string StandardBasis(const std::string& datei) {
    QFileInfo info(QString::fromStdString(datei));
    std::string name = info.completeBaseName().toStdString();
    ErsetzeLeerzeichen(name);
    return info.absolutePath().toStdString() + "/" + name;
}

int Tex(const std::vector<std::string>& argumente) {
    const auto auftrag = LiesArgumente(argumente);
    if (!auftrag) {
        std::fprintf(stderr, "Aufruf: melvtool tex DATEI [-o BASIS] [--einzelstimmen] "
                             "[--anhaengen] [--einheitlich]\n");
        return 2;
    }
    MVF partitur(nullptr, nullptr);
    if (LiesPartitur(partitur, nullptr, auftrag->datei) != LESEERGEBNIS::Gelesen) return 1;
    if (!StimmeExistiert(partitur)) {
        Meldung(nullptr, 503, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return 1;
    }
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->name = auftrag->basis.empty() ? StandardBasis(auftrag->datei) : auftrag->basis;
    ausgabe->ausgabeArt = auftrag->einzelstimmen ? 0 : 1;
    ausgabe->anhaengen = auftrag->anhaengen;
    ausgabe->einheitlich = auftrag->einheitlich;
    MarkiereAlles(*ausgabe);
    const int ergebnis =
        auftrag->einzelstimmen ? EinzelstimmenErzeugen(*ausgabe) : ErzeugeTeX(*ausgabe);
    if (!ergebnis) return 1;
    std::printf("%s.TeX\n", ausgabe->name.c_str());
    return 0;
}

BEFEHLS_EINTRAG eintrag({"tex",
                         "tex DATEI [-o BASIS] [--einzelstimmen] [--anhaengen] [--einheitlich]",
                         "erzeugt die LaTeX/MusiXTeX-Datei BASIS.TeX aus allen Sätzen und Stimmen "
                         "(ohne -o neben der Partitur, benannt wie sie) und nennt sie",
                         &Tex});

} // namespace

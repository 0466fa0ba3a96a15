#include "shell/ui/anschluesse.h"

#include "editors/ui/textedit.h"
#include "platform/hilfe.h"
#include "platform/ui/qt_fenster.h"
#include "shell/contain.h"
#include "shell/ui/hauptfenster.h"
#include "typeset/ui/texbefehle.h"

namespace {

// The text note editor as the tree sees it.
class TEXTEDITOR_ANSCHLUSS : public QObject, public EDITOR_ANSCHLUSS {
public:
    explicit TEXTEDITOR_ANSCHLUSS(QWidget* besitzer) : QObject(besitzer), besitzer(besitzer) {}

    bool IstOffen() const override { return Editor() != nullptr; }

    void Oeffne(FENSTER, EDITORPARAMETER& p) override {
        parameter = &p;
        TEXTEDIT* editor = OeffneTextEditor(*p.partitur, p.satz, p.stimme, besitzer);
        if (editor)
            connect(editor, &TEXTEDIT::HilfeAngefordert, this,
                    [](int panel) { HilfeMsg(HILFEMSG::Panel, panel); });
    }

    void Schliesse() override {
        if (TEXTEDIT* editor = Editor()) editor->close();
    }

    void ZeigeStimme() override {
        if (TEXTEDIT* editor = Editor()) editor->ZeigeStimme(parameter->stimme);
    }

private:
    TEXTEDIT* Editor() const {
        return parameter && parameter->partitur ? OffenerTextEditor(*parameter->partitur) : nullptr;
    }

    QWidget* besitzer;
    EDITORPARAMETER* parameter = nullptr;
};

} // namespace

void SchliesseFunktionenAn(HAUPTFENSTER& fenster) {
    for (int befehl : teXBefehle)
        fenster.Befehle().Registriere(befehl, [](FENSTER f, int b, PARTITUR& partitur) {
            ClientWndProcTeX(f, b, *partitur);
        });
    RegistriereEditor(fenster.Befehle(), fenster.Editoren(), EDITORART::Text,
                      *new TEXTEDITOR_ANSCHLUSS(&fenster));
}

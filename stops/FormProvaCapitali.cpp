// The click-the-capital test.
#include "stops/FormProvaCapitali.h"

#include "board/FormQuabel.h"
#include "ui/Resources.h"

namespace {

constexpr int PrimaDomanda = 830;

} // namespace

FormProvaCapitali::FormProvaCapitali() : ProvaMappa(provaMappa::Tipo::Capitali)
{
    LblCitta.setFont(ui::designFont(QStringLiteral("Verdana"), 12));
    LblCitta.setForeColor(0xFFFFFF);
    LblCitta.setTransparent(true);
    LblCitta.move(0, 0);
    LblCitta.setAutoSize(true);
    LblCitta.hide();
    onMouseMove = [this](int, int, int, int) { Form_MouseMove(); };
    // The lines take their own moves, as the buttons do: only the bare map
    // clears the name.
    for (ui::Label* riga : {&LblDomanda, &LblInfo, &LblCitta})
        riga->onMouseMove = [](int, int, int, int) {};
}

int FormProvaCapitali::CasellaGiusta() const
{
    return mod_Messaggi::DomandaProvaCapitali;
}

QString FormProvaCapitali::Domanda()
{
    using namespace mod_Messaggi;
    const provaMappa::DomandaCapitale d =
        provaMappa::domandaCapitale(ui::loadResString(PrimaDomanda + DomandaProvaCapitali));
    DomandaProvaCapitali = d.casella;
    return provaMappa::rigaCapitale(mod_Quabel::Nome[mod_Quabel::GiocatoreDiTurno], d.frase);
}

void FormProvaCapitali::mostraNome(const QString& nome)
{
    if (LblCitta.caption() != nome)
        LblCitta.setCaption(nome);
}

void FormProvaCapitali::cmdcitta_MouseMove(int Index)
{
    ProvaMappa::cmdcitta_MouseMove(Index);
    mostraNome(FormQuabel::get().Label1[Index].caption());
}

void FormProvaCapitali::Form_MouseMove()
{
    mostraNome(QString());
    LblCitta.show();
}

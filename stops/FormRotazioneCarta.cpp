// The card-turn animation.
#include "stops/FormRotazioneCarta.h"

#include "board/ModelloDialogo.h"
#include "state/mod_FormTrasparente.h"
#include "state/mod_Quabel.h"
#include "ui/Blit.h"
#include "ui/Pause.h"
#include "ui/Resources.h"

#include <memory>

using namespace RotazioneCarta;

FormRotazioneCarta::FormRotazioneCarta() : FormOf(LarghezzaFinestra, AltezzaFinestra)
{
    setCaption(QStringLiteral("FormRotazioneCarta"));
    setBackColor(0xFFFFFF);
    for (int i = 0; i < NumeroLarghezze; ++i) {
        for (auto [array, nome] : {std::pair{&Avanti, "Avanti"}, std::pair{&Retro, "Retro"}, std::pair{&Nero, "Nero"}}) {
            auto box = std::make_unique<ui::PictureBox>(this);
            box->move(0, 0, larghezza(i), AltezzaCarta);
            box->setBackColor(0xFFFFFF);
            box->setPicture(
                ui::designPicture(QStringLiteral("FormRotazioneCarta/%1%2").arg(QLatin1String(nome)).arg(i)));
            box->hide();
            array->add(i, std::move(box));
        }
    }
    const QRect sfondo = rettangoloSfondo();
    PicBGround.move(0, 0, sfondo.width(), sfondo.height());
    PicBGround.hide();
}

void FormRotazioneCarta::Pausa()
{
    ui::pause(PausaFotogramma);
}

void FormRotazioneCarta::Form_Activate()
{
    // The snapshot must not show the board's exit button.
    dialogo::NascondiEsciTabellone();

    mod_FormTrasparente::RendiTrasparente(*this);
    mod_Quabel::Suona(QStringLiteral("103"));

    const QRect sfondo = rettangoloSfondo();
    ui::bitBlt(PicBGround.canvas(), 0, 0, sfondo.width(), sfondo.height(), canvas(), sfondo.x(), sfondo.y(),
               ui::Rop::SrcCopy);
    PicBGround.canvasChanged();

    for (const Fotogramma& f : fotogrammi()) {
        if (f.ripristina)
            ripristinaSfondo();
        disegna(f);
        refresh();
        Pausa();
    }

    mod_Quabel::SaltaAttivazione = true;
    unload();
}

void FormRotazioneCarta::ripristinaSfondo()
{
    const QRect sfondo = rettangoloSfondo();
    ui::bitBlt(canvas(), sfondo.x(), sfondo.y(), sfondo.width(), sfondo.height(), PicBGround.canvas(), 0, 0,
               ui::Rop::SrcCopy);
    canvasChanged();
}

void FormRotazioneCarta::disegna(const Fotogramma& f)
{
    const int w = larghezza(f.indice);
    const int x = colonna(width(), w);
    const ui::PictureBox& faccia = f.faccia == Faccia::Retro ? Retro[f.indice] : Avanti[f.indice];
    ui::bitBlt(canvas(), x, AltoCarta, w, AltezzaCarta, Nero[f.indice].canvas(), 0, 0, ui::Rop::MergePaint);
    ui::bitBlt(canvas(), x, AltoCarta, w, AltezzaCarta, faccia.canvas(), 0, 0, ui::Rop::SrcAnd);
    canvasChanged();
}

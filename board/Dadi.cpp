// The dice window.
#include "board/Dadi.h"

#include "board/FormQuabel.h"
#include "state/mod_FormTrasparente.h"
#include "state/mod_Quabel.h"
#include "ui/Blit.h"
#include "ui/Pause.h"
#include "ui/Resources.h"

#include <memory>

using namespace LancioDadi;

Dadi::Dadi() : FormOf(800, 600)
{
    setCaption(QStringLiteral("Dadi"));
    setCursor(Qt::WaitCursor);
    for (int i = 0; i < NumeroFotogrammi; ++i) {
        for (auto [array, nome] : {std::pair{&DadoBianco, "DadoBianco"}, std::pair{&DadoNero, "DadoNero"}}) {
            auto box = std::make_unique<ui::PictureBox>(this);
            box->move(0, 0, LarghezzaDado, AltezzaDado);
            box->setBackColor(0xFFFFFF);
            box->setPicture(ui::designPicture(QStringLiteral("Dadi/%1%2").arg(QLatin1String(nome)).arg(i)));
            box->hide();
            array->add(i, std::move(box));
        }
    }
    for (ui::PictureBox* box : {&PicBGround1, &PicBGround2}) {
        box->move(0, 0, LarghezzaDado, AltezzaDado);
        box->hide();
    }
}

void Dadi::Pausa(double secondi)
{
    ui::pause(secondi);
}

void Dadi::Form_Activate()
{
    mod_FormTrasparente::RendiTrasparente(*this);
    esegui(rotolamento());
    // Two separate draws: die 1 first.
    const int A = estraiDado();
    const int B = estraiDado();
    esegui(atterraggio(A, B));

    FormQuabel& tabellone = FormQuabel::get();
    dipingiFaccia(A, tabellone.PicDado1, tabellone.PicDadoOmbra1);
    dipingiFaccia(B, tabellone.PicDado2, tabellone.PicDadoOmbra2);

    // Take the dice off the snapshot.
    for (int i = 0; i < 2; ++i)
        ripristinaSfondo(i);

    mod_Quabel::TotaleDadi = A + B;
    unload();
}

void Dadi::esegui(const Sequenza& sequenza)
{
    for (const Passo& passo : sequenza) {
        switch (passo.tipo) {
        case Passo::Tipo::Suono: mod_Quabel::Suona(passo.suono); break;
        case Passo::Tipo::Fotogramma: disegnaFotogramma(passo.dadi); break;
        case Passo::Tipo::Pausa: Pausa(passo.secondi); break;
        }
    }
}

void Dadi::disegnaFotogramma(const std::array<std::optional<PosaDado>, 2>& dadi)
{
    // Die 1 before die 2 in each pass; a die that does not move stays as drawn.
    for (int i = 0; i < 2; ++i) {
        if (dadi[i])
            ripristinaSfondo(i);
    }
    for (int i = 0; i < 2; ++i) {
        if (!dadi[i])
            continue;
        ui::bitBlt(sfondo(i).canvas(), 0, 0, LarghezzaDado, AltezzaDado, canvas(), dadi[i]->x, dadi[i]->y,
                   ui::Rop::SrcCopy);
        sfondo(i).canvasChanged();
        sfondo(i).refresh();
    }
    for (int i = 0; i < 2; ++i) {
        if (!dadi[i])
            continue;
        const PosaDado& posa = *dadi[i];
        ui::bitBlt(canvas(), posa.x, posa.y, LarghezzaDado, AltezzaDado, DadoNero[posa.fotogramma].canvas(), 0, 0,
                   ui::Rop::MergePaint);
        ui::bitBlt(canvas(), posa.x, posa.y, LarghezzaDado, AltezzaDado, DadoBianco[posa.fotogramma].canvas(), 0, 0,
                   ui::Rop::SrcAnd);
        ultimaPosa_[i] = posa;
        canvasChanged();
        refresh();
    }
}

void Dadi::ripristinaSfondo(int i)
{
    if (!ultimaPosa_[i])
        return;
    ui::bitBlt(canvas(), ultimaPosa_[i]->x, ultimaPosa_[i]->y, LarghezzaDado, AltezzaDado, sfondo(i).canvas(), 0, 0,
               ui::Rop::SrcCopy);
    canvasChanged();
    refresh();
}

void Dadi::dipingiFaccia(int valore, ui::PictureBox& dado, ui::PictureBox& ombra)
{
    ui::stretchBlt(dado.canvas(), QRect(0, 0, 64, 64), DadoBianco[2 * valore].canvas(),
                   QRect(FacciaX, FacciaY, LatoFaccia, LatoFaccia));
    dado.canvasChanged();
    dado.refresh();
    dado.show();
    ombra.show();
}

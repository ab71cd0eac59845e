// The board: the map of Europe with the hundred squares, the road and the
// two trails, the portraits, money and status lines, the dice boxes and the
// surprise notice; the turn control and the move engine.
#pragma once

#include "board/Mossa.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LightControls.h"
#include "ui/Timer.h"

#include <array>

class FormQuabel : public ui::FormOf<FormQuabel> {
public:
    FormQuabel();
    void Form_Load() override;
    void Form_Activate() override;

    // Squares, their name labels and the two trails (elements 0 are the
    // design templates of the trails).
    ui::ControlArray<ui::Button> cmdcitta;
    ui::ControlArray<ui::Label> Label1;
    ui::ControlArray<ui::Line> Line1;
    ui::ControlArray<ui::Line> Line2;

    // The players' corner.
    ui::Shape Picture1{this};
    ui::Shape Picture2{this};
    ui::ControlArray<ui::PictureBox> PicGiocatore;
    ui::ControlArray<ui::Button> cmdRitratto;
    ui::ControlArray<ui::Label> LblClicca;
    ui::ControlArray<ui::Image> ImgFreccia;
    ui::ControlArray<ui::Label> lblGruzzolo;
    ui::ControlArray<ui::Label> PrBar;

    // The dice boxes the dice window paints into, with their shadows.
    ui::PictureBox PicDadoOmbra1{this};
    ui::PictureBox PicDadoOmbra2{this};
    ui::PictureBox PicDado1{this};
    ui::PictureBox PicDado2{this};

    // The notice and its oval.
    ui::Label LblSorpresa{this};
    ui::Shape ShpOvale{this};

    ui::Button cmdExit{this};
    ui::Button CmdHelp{this};

    // Work surfaces of the award ceremony, hidden.
    ui::PictureBox PicSfondoPremiazione{this};
    ui::PictureBox PicPremiazioneNera{this};
    ui::PictureBox PicPremiazione{this};
    ui::PictureBox PicVincitore{this};

    ui::Timer TimerCitta{this, 400};
    ui::ControlArray<ui::Timer> TimerPrimo;
    ui::Timer TimerSorpresa{this, 400};

    // Public procedures.
    void AggiornaPosizioniSulPercorso();
    void RicalcolaGruzzolo();
    void GestioneSovrapposizioni();
    void Perdita();
    void ProceduraSorpresa();
    void RefreshPrBar();
    // Applies the newspaper's event once its page has closed, reached
    // through Prove::gestioneImprevisti (board/FormQuabelImprevisti.cpp).
    void GestioneImprevisti();
    // The award ceremony, reached through Prove::cerimoniaDiPremiazione;
    // it ends the program when the players choose to quit.
    void CerimoniaDiPremiazione();

    // Handlers.
    void cmdRitratto_Click(int Index);
    void cmdcitta_Click(int Index);
    void cmdcitta_MouseMove(int Index);
    void cmdExit_Click();
    void CmdHelp_Click();
    void TimerCitta_Timer();
    void TimerPrimo_Timer(int Index);
    void TimerSorpresa_Timer();

    // The windows a move opens; tests put scripted stand-ins here.
    Mossa::Prove prove;

    // Board state shared by the board's handlers and procedures.
    bool TurnoInCorso = false;
    std::array<int, 3> PosizionePrecedente{};
    std::array<int, 100> XCasella{};
    std::array<int, 100> YCasella{};
    int ContaLampeggi = 0;
    bool FaseCaselle = false;
    int UltimaEtichetta = 0;

    // The 0.4 s wait of the move.
    void Pausa();

private:
    void placeSquare(int i, bool enlarged);
    void colourSquare(int i, ui::Colour colour);
    void blueSquare(int i);
    ui::Line& trail(int player, int i);
    void stopWaiting();
    void giveMoneyLabel(int player);
    // Both money labels at their players' amounts, in the leader's colours.
    void mostraGruzzoli();
    const Mossa::ApriFinestra& finestraProva(int r) const;
    void premio();
    void fineNormale();
    void fineRinuncia();
    void refreshLight(const ui::LightControl& c);
    void refreshArea(const QRect& area);
    // The flight of the newspaper's plane ticket along the mover's trail.
    void voloAereo(int cur);
    // The ceremony's drawings on the board: a sprite (mask, then picture)
    // or an opaque copy of a bitmap.
    void disegnaPremio(int immagine, int maschera, int x, int y);
    void copiaPremio(int immagine, int x, int y);

    // Loop counter of the trail loops.
    int Contatore = 0;
    // A city card is on its way: clicks queued meanwhile start nothing.
    bool cartaInApertura_ = false;
    // The award ceremony runs: no activation starts a move any more.
    bool cerimoniaInCorso_ = false;
    // The European Union star of the squares, loaded once.
    QImage stella_;
};

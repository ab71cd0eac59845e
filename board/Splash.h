// The registration screen: the two players' names, colours and portraits,
// the rising credits strip, and the buttons that start the game, open the
// information page or leave.
#pragma once

#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LightControls.h"
#include "ui/Timer.h"

#include <array>
#include <chrono>

// A colour swatch: an option button drawn as a square of its colour, sunk
// while chosen.
class Tassello : public ui::OptionButton {
public:
    explicit Tassello(QWidget* parent);
    void setBackColor(ui::Colour c);
    ui::Colour backColor() const { return colore_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    ui::Colour colore_ = 0xC0C0C0;
};

class Splash : public ui::FormOf<Splash> {
public:
    Splash();
    void Form_Load() override;

    // The anthem guard: true while the screen keeps its click sounds quiet.
    // Reads the clock, so the guard ends on time even when TimInno's tick is
    // held back by a pause.
    bool innoInCorso();
    // Back from a dialog: panels, galleries and buttons shown again without
    // their shadows, and the screen shown.
    void Riprendi();
    // How long the guard lasts after the screen loads.
    static constexpr std::chrono::milliseconds DurataInno{18000};

    // Shadows first: each lies beneath the control it belongs to.
    ui::PictureBox picTitoliOmbra{this};
    ui::PictureBox picTitoli{this};
    ui::Frame Frame1{this};
    ui::Frame Frame3{this};
    ui::Frame PicGalleria1{this};
    ui::Frame PicGalleria2{this};

    ui::Frame FrmPrimo{this};
    ui::TextBox TxtPrimo{&FrmPrimo};
    ui::PictureBox cmdRitrattoP{&FrmPrimo};
    ui::Label Lblcolore1{&FrmPrimo};
    ui::ControlArray<Tassello> OptColorePrimo;

    ui::Frame FrmSecondo{this};
    ui::TextBox TxtSecondo{&FrmSecondo};
    ui::PictureBox cmdRitrattoS{&FrmSecondo};
    ui::Label Lblcolore2{&FrmSecondo};
    ui::ControlArray<Tassello> OptColoreSecondo;

    ui::Frame FrmGalleria1{this};
    ui::ControlArray<ui::Button> picRitrattoPrimo;
    ui::Frame frmGalleria2{this};
    ui::ControlArray<ui::Button> picRitrattoSecondo;

    ui::Button CmdOK{this};
    ui::Button CmdHelp{this};
    ui::Button cmdExit{this};

    ui::Timer Timer1{this, 20};
    ui::Timer Timer2{this, 200};
    ui::Timer TimInno{this, 18000};

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void TimInno_Timer();
    void OptColorePrimo_Click(int Index);
    void OptColoreSecondo_Click(int Index);
    void picRitrattoPrimo_Click(int Index);
    void picRitrattoSecondo_Click(int Index);
    void CmdOK_Click();
    void CmdHelp_Click();
    void cmdExit_Click();

    // Hides or shows the panels, galleries, buttons and the four shadows.
    void mostraComandi(bool visibili);
    void stampaTitoli();
    void suonaClic(const QString& suono);

    int altoTitoli_ = 456;
    std::chrono::steady_clock::time_point caricato_{};
};

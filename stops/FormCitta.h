// The city card: the photo of the clicked square with its caption, on a
// grey card with rounded corners and a black rim. When a surprise waits for
// the current player and he clicks his own square, the card shows a gift
// parcel instead, which opens once on one of nine small gains or costs.
#pragma once

#include "state/cLoadResPicture.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LightControls.h"
#include "ui/Timer.h"

#include <QString>

class FormCitta : public ui::FormOf<FormCitta> {
public:
    FormCitta();
    void Form_Load() override;
    void Form_Activate() override;

    // Cuts the window to its rounded shape and draws the rim.
    void RitagliaForm();

    void CmdSorpresa_Click();
    void cmdExit_Click();
    void Timer1_Timer();

    ui::Button CmdSorpresa{this};
    ui::Button cmdExit{this};
    // The dark band behind the caption, then the caption over it.
    ui::Line Line1{this};
    ui::Label LblSorpresa{this};
    // Pulses both buttons.
    ui::Timer Timer1{this, 300};

    // Why the photo could not be shown; empty when it was.
    const QString& erroreFoto() const { return erroreFoto_; }

private:
    // The card's way out: the flag the board reads, then the hand-back.
    void chiudi();

    QString erroreFoto_;
};

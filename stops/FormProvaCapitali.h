// The click-the-capital test: find the capital of the country of the
// question drawn into DomandaProvaCapitali (replaced at load by the square
// of the answer); the name of the city under the pointer shows top left.
#pragma once

#include "stops/ProvaMappa.h"

class FormProvaCapitali : public ProvaMappa<FormProvaCapitali> {
public:
    FormProvaCapitali();
    int CasellaGiusta() const override;

    // Copies the hovered city's name into LblCitta, without showing it.
    void cmdcitta_MouseMove(int Index) override;
    // The pointer on the bare map: the name cleared, the label shown.
    void Form_MouseMove();

    ui::Label LblCitta{this};

protected:
    QString Domanda() override;

private:
    // Sets LblCitta's caption unless it already reads `nome`.
    void mostraNome(const QString& nome);
};

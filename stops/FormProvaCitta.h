// The click-the-city test: find the city drawn into CittaProvaCitta on the
// political map before the time bar runs out.
#pragma once

#include "stops/ProvaMappa.h"

class FormProvaCitta : public ProvaMappa<FormProvaCitta> {
public:
    FormProvaCitta();
    int CasellaGiusta() const override;

protected:
    QString Domanda() override;
};

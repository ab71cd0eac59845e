// The click-the-city test.
#include "stops/FormProvaCitta.h"

#include "board/FormQuabel.h"

FormProvaCitta::FormProvaCitta() : ProvaMappa(provaMappa::Tipo::Citta) {}

int FormProvaCitta::CasellaGiusta() const
{
    return mod_Messaggi::CittaProvaCitta;
}

QString FormProvaCitta::Domanda()
{
    using namespace mod_Quabel;
    return provaMappa::rigaCitta(Nome[GiocatoreDiTurno],
                                 FormQuabel::get().Label1[mod_Messaggi::CittaProvaCitta].caption());
}

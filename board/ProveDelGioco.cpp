// The challenge windows a move opens, the event effects and the award
// ceremony. An empty entry makes the move pass the turn as a give-up would.
#include "board/Mossa.h"

#include "board/FormQuabel.h"
#include "state/mod_Messaggi.h"
#include "stops/FormBonus.h"
#include "stops/FormCarte2Items.h"
#include "stops/FormCarte4Items.h"
#include "stops/FormCitta.h"
#include "stops/FormImprevisti.h"
#include "stops/FormProvaCapitali.h"
#include "stops/FormProvaCitta.h"
#include "stops/FormProvaOrdinamento.h"
#include "stops/FormProvaPuzzle.h"
#include "stops/FormRotazioneCarta.h"

namespace Mossa {

Prove proveDelGioco()
{
    Prove p;
    p.ordinamento = [] { mod_Messaggi::EstraiOrdinamento<FormProvaOrdinamento>(); };
    p.puzzle = [] { mod_Messaggi::MostraModale(FormProvaPuzzle::get()); };
    p.imprevisto = [] { mod_Messaggi::EstraiImprevisto<FormImprevisti>(); };
    p.gestioneImprevisti = [] { FormQuabel::get().GestioneImprevisti(); };
    p.provaCitta = [] { mod_Messaggi::EstraiProvaCitta<FormProvaCitta>(); };
    p.provaCapitali = [] { mod_Messaggi::EstraiProvaCapitali<FormProvaCapitali>(); };
    p.carte4Items = [] { mod_Messaggi::EstraiCarte4Items<FormCarte4Items>(); };
    p.carte2Items = [] { mod_Messaggi::MostraCarte2Items<FormCarte2Items>(); };
    p.rotazioneCarta = [] { mod_Messaggi::MostraModale(FormRotazioneCarta::get()); };
    p.bonus = [] { mod_Messaggi::MostraModale(FormBonus::get()); };
    p.citta = [] { mod_Messaggi::MostraModale(FormCitta::get()); };
    p.cerimoniaDiPremiazione = [] { FormQuabel::get().CerimoniaDiPremiazione(); };
    return p;
}

} // namespace Mossa

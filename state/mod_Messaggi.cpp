// The no-repeat pickers and the modal-show helpers.
#include "state/mod_Messaggi.h"

#include "state/mod_Quabel.h"
#include "ui/Form.h"
#include "ui/Services.h"

#include <algorithm>
#include <vector>

namespace mod_Messaggi {

namespace {

void ricomincia(std::span<bool> usati, int& conta,
                const std::function<void(std::span<bool>)>& segnaEsclusi)
{
    conta = 0;
    std::ranges::fill(usati, false);
    if (segnaEsclusi)
        segnaEsclusi(usati);
}

void segnaImprevistiEsclusi(std::span<bool> usati)
{
    using mod_Quabel::Gruzzolo;
    // Flags set at an earlier call stay set when the money differs now.
    if (Gruzzolo[1] == Gruzzolo[2])
        for (int k : ImprevistiConParita)
            usati[k] = true;
}

void segnaCittaEscluse(std::span<bool> usati)
{
    for (int i : CittaEscluseProvaCitta)
        usati[i] = true;
}

} // namespace

int estraiSenzaRipetere(std::span<bool> usati, int& conta, int n, int r,
                        const std::function<void(std::span<bool>)>& segnaEsclusi)
{
    const auto daEstrarre = usati.first(static_cast<std::size_t>(n));
    if (segnaEsclusi)
        segnaEsclusi(usati);
    const auto pesca = [](std::size_t quanti) {
        return std::min(static_cast<std::size_t>(ui::rnd() * double(quanti)), quanti - 1);
    };
    for (;;) {
        // Barred items are never counted, so a cycle can run out of items
        // before its count reaches r: start a new one.
        if (std::ranges::all_of(daEstrarre, [](bool b) { return b; }))
            ricomincia(usati, conta, segnaEsclusi);
        auto k = pesca(daEstrarre.size());
        if (usati[k]) {
            // An item of this cycle: a second draw picks among the items
            // still free, so the draw ends whatever numbers the source gives.
            std::vector<std::size_t> liberi;
            for (std::size_t j = 0; j < daEstrarre.size(); ++j)
                if (!usati[j])
                    liberi.push_back(j);
            k = liberi[pesca(liberi.size())];
        }
        usati[k] = true;
        ++conta;
        if (conta == r) {
            ricomincia(usati, conta, segnaEsclusi);
            continue;
        }
        return static_cast<int>(k);
    }
}

int estraiNumeroImprevisto()
{
    NumeroImprevisto = estraiSenzaRipetere(UsatiImprevisti, ContaImprevisti, NImprevisti,
                                           RImprevisti, segnaImprevistiEsclusi);
    return NumeroImprevisto;
}

int estraiSerieOrdinamento()
{
    SerieOrdinamento = estraiSenzaRipetere(UsatiOrdinamento, ContaOrdinamento, NOrdinamento,
                                           ROrdinamento);
    return SerieOrdinamento;
}

int estraiDomandaCarte4Items()
{
    DomandaCarte4Items = estraiSenzaRipetere(UsatiCarte4Items, ContaCarte4Items, NCarte4Items,
                                             RCarte4Items);
    return DomandaCarte4Items;
}

int estraiCittaProvaCitta()
{
    CittaProvaCitta = estraiSenzaRipetere(UsatiProvaCitta, ContaProvaCitta, NProvaCitta,
                                          RProvaCitta, segnaCittaEscluse);
    return CittaProvaCitta;
}

int estraiDomandaProvaCapitali()
{
    DomandaProvaCapitali = estraiSenzaRipetere(UsatiProvaCapitali, ContaProvaCapitali,
                                               NProvaCapitali, RProvaCapitali);
    return DomandaProvaCapitali;
}

void preparaCarte2Items()
{
    CittaCarte2Items = mod_Quabel::Posizione[mod_Quabel::GiocatoreDiTurno];
}

void MostraModale(ui::Form& finestra)
{
    finestra.showModal();
}

void MostraModaleColore(ui::Form& finestra, const QString& /*colore*/)
{
    finestra.showModal();
}

void resetToStart()
{
    ColoreGiocatore.reset();
    Messaggio.clear();
    Risposta = 0;
    RispostaEsatta = RispostaNonLoSo;
    CittaCarte2Items = 0;
    DomandaCarte4Items = 0;
    CittaProvaCitta = 0;
    DomandaProvaCapitali = 0;
    NumeroImprevisto = 0;
    SerieOrdinamento = 0;
    UsatiOrdinamento = {};
    ContaOrdinamento = 0;
    UsatiCarte4Items = {};
    ContaCarte4Items = 0;
    UsatiProvaCitta = {};
    ContaProvaCitta = 0;
    UsatiProvaCapitali = {};
    ContaProvaCapitali = 0;
    UsatiImprevisti = {};
    ContaImprevisti = 0;
}

} // namespace mod_Messaggi

#include "battle/War.h"

#include "battle_ai/Gegnerrunde.h"
#include "battle/Kampfregeln.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "app/Host.h"
#include "ui/Platform.h"
#include "ui/Text.h"

// The hand-over of the combat round: after a human side ends its round (or orders its retreat)
// every other side present at the battle site gets its round in the order 0, 1, ... 6, until the
// rotation reaches a human side that is not retreating, or no other side is left.

namespace {

constexpr int kSeiten = 7;

} // namespace

void War::titelSetzen()
{
    const Spielstand& st = host_.state();
    setWindowTitle(ui::qs(schlachtOrt() + " ( " + st.FirmenName[st.AktuellerSpieler] + " )"));
}

void War::rueckzugstitelSetzen(int seite)
{
    const Spielstand& st = host_.state();
    // Command1 becomes "Rückzug" when the side is hostile to someone on the field, and reads the mode
    // again when nobody is left to fight. The aliens (party 0) never count as another company.
    if (ui::ss(Command1.text()) == kAngriffsmodus) {
        for (int c = 1; c <= feld::Zellen; ++c) {
            if (feld_.SlotSchiff[c] != 0 && !feld_.asteroid(c) && st.Feindschaft[seite][feld_.FeldBesitzer[c]] > 0) {
                Command1.setText(ui::qs(kRueckzug));
                break;
            }
        }
    }
    if (ui::ss(Command1.text()) == kRueckzug) {
        bool gegner = false;
        for (int c = 1; c <= feld::Zellen && !gegner; ++c) {
            int o = 0;
            int slot = 0;
            const bool einheit = einheitIn(c, o, slot) && o >= partei::ErsteFirma && o <= st.Spieleranzahl && o != seite;
            const bool feind =
                feld_.SlotSchiff[c] != 0 && !feld_.asteroid(c) && st.Feindschaft[seite][feld_.FeldBesitzer[c]] > 0;
            gegner = einheit || feind;
        }
        if (!gegner) {
            Command1.setText(ui::qs(kAngriffsmodus));
        }
    }
}

void War::Wechsel()
{
    Sperre sperre(*this);
    Spielstand& st = host_.state();
    ui::Platform& platform = host_.platform();
    const std::string ort = schlachtOrt();
    List3.clear();
    // Computer rounds played in this call: when no human side is present to take the screen,
    // the rotation stops after every side has had its rounds instead of turning forever.
    int computerRunden = 0;
    // Set when a hand-back gives the turn to a host that has ordered its own retreat: its round is a
    // retreat pass as well, played at once instead of the next side's.
    bool gastgeberZiehtAb = false;
    for (;;) {
        if (platform.ending()) {
            return;
        }
        // Round start: every unit is fresh, and no magazine counts more shots than it holds.
        for (int o = 0; o <= grenzen::Parteien; ++o) {
            for (int slot = 1; slot <= grenzen::BewegteSlots; ++slot) {
                feld_.SchritteGenutzt[o][slot] = 0;
                feld_.HatGefeuert[o][slot] = false;
                for (int k = 1; k <= grenzen::Ausstattung; ++k) {
                    std::int16_t& abgefeuert = st.Abgefeuert[o][slot][k];
                    const std::int16_t munition = st.Munition[o][slot][k];
                    if (munition - abgefeuert < 0) {
                        abgefeuert = static_cast<std::int16_t>(munition > 0 ? munition - 1 : 0);
                    }
                }
            }
        }
        const int beendet = st.AktuellerSpieler;
        feld_.AuswahlFeld = 0;
        feld_.alleRahmenLoeschen();

        // The next side present, cyclically after the one that ended; that one comes last.
        bool gefunden = gastgeberZiehtAb;
        gastgeberZiehtAb = false;
        int seite = beendet;
        for (int versuch = 1; versuch < kSeiten && !gefunden; ++versuch) {
            seite = seite == partei::Militaer ? partei::Alien : seite + 1;
            gefunden = kampfregeln::imKampf(st, feld_, seite, ort);
        }
        if (!gefunden) {
            seite = beendet;
        }
        st.AktuellerSpieler = static_cast<std::uint8_t>(seite);
        st.SchiffeGewaehlt = gefunden;
        titelSetzen();

        rueckzugstitelSetzen(seite);

        const bool mensch = seite >= 1 && seite <= st.Spieleranzahl;
        if (feld_.Zurueckgezogen[seite]) {
            // A retreat always ends, so its passes never count toward the guard.
            computerRunden = 0;
            Gegnerrunde rueckzug(st, feld_, host_.random(), *this);
            if (rueckzug.rueckzugRunde() == Gegnerrunde::Ausgang::Weiter) {
                continue;
            }
            // The retreat is over, or its host has left the field. A completed retreat hands the screen
            // back to the host, whose name the caption shows also when the fight has become a view.
            if (isVisible()) {
                titelSetzen();
                if (st.KampfModus > kampfmodus::Ansicht) {
                    if (feld_.Zurueckgezogen[st.AktuellerSpieler]) {
                        // The host has ordered its own retreat: it is not asked to play, its ships go on
                        // leaving in its rounds until its retreat completes or the battle ends.
                        gastgeberZiehtAb = true;
                        continue;
                    }
                    if (!kampfregeln::imKampf(st, feld_, st.AktuellerSpieler, ort)) {
                        // The host has nothing left in the fight while another human company has: the
                        // rotation goes on from the host, as after a round the host ended.
                        continue;
                    }
                    rueckzugstitelSetzen(st.AktuellerSpieler);
                }
            }
            feldZeichnen();
            return;
        }
        if (mensch) {
            bool andere = false;
            for (int o = 0; o <= grenzen::Parteien && !andere; ++o) {
                andere = o != seite && kampfregeln::imKampf(st, feld_, o, ort);
            }
            st.SchiffeGewaehlt = andere;
            if (!andere) {
                // The fight is over for the screen: it belongs to the host again, whichever human
                // side was left on the field, and "Zurück" follows the host's view.
                st.AktuellerSpieler = static_cast<std::uint8_t>(feld_.KampfSpieler);
                kampfVorbei();
            }
        }
        if (!st.SchiffeGewaehlt) {
            break;
        }
        feld_.Shape1.Visible = false;
        if (mensch) {
            platform.beep();
            break;
        }
        if (++computerRunden > 2 * kSeiten) {
            break;
        }
        Gegnerrunde runde(st, feld_, host_.random(), *this);
        if (runde.computerRunde() == Gegnerrunde::Ausgang::Zurueck) {
            // The battle ended inside a unit's action, or the program is ending.
            feldZeichnen();
            return;
        }
    }

    // Closing step: the acting unit's marker sits under its cell.
    const int slot = feld_.AuswahlFeld > 0 ? feld_.SlotSchiff[feld_.AuswahlFeld] : 0;
    const int besitzer = feld_.AuswahlFeld > 0 ? feld_.FeldBesitzer[feld_.AuswahlFeld] : 0;
    if (slot >= 1 && slot <= grenzen::BewegteSlots && besitzer >= 1 && besitzer <= Kampffeld::Firmen) {
        feld_.markerSetzen(besitzer, slot, feld_.AuswahlFeld);
    }
    feld_.AuswahlFeld = 0;
    // No human side left at the site to take the screen: the fight is over for it.
    if (st.AktuellerSpieler == 0 || st.AktuellerSpieler > st.Spieleranzahl) {
        st.AktuellerSpieler = static_cast<std::uint8_t>(feld_.KampfSpieler);
        kampfVorbei();
    }
    feldZeichnen();
}

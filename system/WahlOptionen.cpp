// The information-and-options panel and the character options of the information screen, and the
// background music that the option "Hintergrundmusik" controls.

#include "system/Wahl.h"

#include "app/Einstellungen.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/SpielDatei.h"
#include "start/Start.h"
#include "system/Inforegeln.h"
#include "ui/ClickLabel.h"
#include "app/Host.h"
#include "ui/Platform.h"
#include "ui/Text.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <string>
#include <utility>

namespace {

constexpr const char* kHilfe = "selvaran.hlp";

// The goods a "Händler" finds in his store on planet 2 when he chooses: they replace what was there.
constexpr int kHaendlerPlanet = 2;
constexpr int kHaendlerWaren[] = {0, 200, 100, 50, 50, 50};

} // namespace

void Wahl::infoZeilenSchreiben()
{
    const Spielstand& s = host_.state();
    Label9[0]->setText(ui::qs(inforegeln::rundenZeile(s.Runde)));
    Label9[1]->setText(ui::qs(inforegeln::rufZeile(s)));
    Label9[2]->setText(ui::qs(inforegeln::wahlZeile(s)));
    Label9[3]->setText(ui::qs(inforegeln::feindZeile(s)));
}

void Wahl::optionenZeigen()
{
    const Einstellungen& e = host_.einstellungen();
    Check1->setChecked(e.Hintergrundmusik);
    Check2->setChecked(e.Kampfmusik);
    Check3->setChecked(e.AutoSpeichern);
}

void Wahl::Check1_Click()
{
    const bool an = Check1->isChecked();
    host_.einstellungen().Hintergrundmusik = an;
    // The piece chosen at the start stays: ticking plays it again from its beginning.
    ui::MediaDevice& hintergrund = host_.platform().music(ui::kMusikHintergrund);
    if (an) {
        hintergrund.command("open");
        hintergrund.command("play");
    } else {
        hintergrund.command("close");
    }
}

void Wahl::Check2_Click() { host_.einstellungen().Kampfmusik = Check2->isChecked(); }

void Wahl::Check3_Click() { host_.einstellungen().AutoSpeichern = Check3->isChecked(); }

void Wahl::Command1_Click() { host_.platform().showHelp(kHilfe); }

void Wahl::Command4_Click() { SpielSpeichern(host_); }

void Wahl::Command5_Click() { SpielLaden(host_); }

void Wahl::Command6_Click()
{
    // The platform closes both music devices before the program ends.
    host_.platform().quit();
}

void Wahl::Label8_Click()
{
    // The planet screen takes over again when this screen goes.
    hide();
}

void Wahl::Label10_Click()
{
    Spielstand& s = host_.state();
    const int z = static_cast<int>(s.Zaehler[kWaehlerZaehler]);
    if (z < 1 || z > s.Spieleranzahl) {
        return;
    }
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        if (Option1[i]->isChecked()) {
            s.Spezialgebiet[z] = static_cast<int>(i) + 1;
        }
    }
    if (s.Spezialgebiet[z] == spezialgebiet::Haendler) {
        for (int g = ware::Stahl; g <= ware::Medikamente; ++g) {
            s.Lager[z][kHaendlerPlanet][g] = kHaendlerWaren[g];
        }
    }
    Option1[0]->setChecked(true);

    if (z < s.Spieleranzahl) {
        s.Zaehler[kWaehlerZaehler] = z + 1;
        charakterTitel();
        // The previous company's choice keeps no keyboard focus: the next one's arrows start on the
        // checked first option.
        charakterFokus();
        return;
    }
    host_.start().hide();
    Picture5->hide();
    hide();
    host_.planeten().present();
    if (!hilfeDanach_.empty()) {
        host_.platform().showHelp(std::exchange(hilfeDanach_, std::string()));
    }
}

void HintergrundmusikFortsetzen(ui::Host& host)
{
    Spielstand& s = host.state();
    ui::Platform& platform = host.platform();
    platform.music(ui::kMusikKampf).command("close");
    if (!host.einstellungen().Hintergrundmusik) {
        return;
    }
    ui::MediaDevice& hintergrund = platform.music(ui::kMusikHintergrund);
    if (!s.MusikLaeuft) {
        hintergrund.command("open");
        hintergrund.command("play");
        s.MusikLaeuft = true;
    }
    if (hintergrund.reachedEnd()) {
        hintergrund.command("play");
    }
}

#include "start/Zugwechsel.h"

#include "app/Einstellungen.h"
#include "battle/War.h"
#include "core/Flotten.h"
#include "core/Preise.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/RundenEreignisse.h"
#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/SpielDatei.h"
#include "start/Wait.h"
#include "system/Sol.h"
#include "system/Wahl.h"
#include "ui/ClickLabel.h"
#include "app/Host.h"
#include "ui/Platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

#include <string>
#include <vector>

namespace {

constexpr int kDurchgaenge = 4;

// Keeps the "running" mark for exactly as long as one end of turn runs, however it returns, and
// notes when it was over.
class Laufmarke {
public:
    Laufmarke(bool& marke, std::optional<std::int64_t>& ende, const ui::Platform& platform)
        : marke_(marke), ende_(ende), platform_(platform)
    {
        marke_ = true;
    }
    ~Laufmarke()
    {
        marke_ = false;
        ende_ = platform_.milliseconds();
    }
    Laufmarke(const Laufmarke&) = delete;
    Laufmarke& operator=(const Laufmarke&) = delete;

private:
    bool& marke_;
    std::optional<std::int64_t>& ende_;
    const ui::Platform& platform_;
};

} // namespace

Zugwechsel::Zugwechsel(ui::Host& host) : host_(host) {}

void Zugwechsel::knopfSichern(QAbstractButton& knopf)
{
    knopf.installEventFilter(this);
    // A click leaves the keyboard where it was: the press that ends a turn, or one that the guard
    // holds back, never leaves the focus on the button for the next company's first key.
    knopf.setFocusPolicy(Qt::TabFocus);
}

bool Zugwechsel::eingabeGesperrt() const
{
    if (laeuft_) {
        return true;
    }
    // The next company's screen comes back with its button under the pointer: what the player does
    // within the double-click time after is still the press that ended the last turn.
    return beendetUm_.has_value() && host_.platform().milliseconds() - *beendetUm_ < QApplication::doubleClickInterval();
}

bool Zugwechsel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (eingabeGesperrt()) {
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Zugwechsel::RundeBeenden(zugende::Knopf knopf)
{
    if (laeuft_ || host_.platform().ending()) {
        return;
    }
    const Laufmarke marke(laeuft_, beendetUm_, host_.platform());
    Spielstand& stand = host_.state();

    stand.SchiffeGewaehlt = false;
    std::string letzterKampfort;

    if (knopf == zugende::Knopf::Systemkarte) {
        stand.Ansicht[stand.AktuellerSpieler].clear();
    }
    // With more than one human company the turn always passes to another one.
    if (stand.Spieleranzahl > 1) {
        vorigeFirmaAusblenden();
    }

    if (zugende::rundeEndet(stand)) {
        if (!rundeAbschliessen(knopf)) {
            return;
        }
    } else {
        ++stand.AktuellerSpieler;
        einheitenAuswahlAufheben();
    }

    // The company whose turn begins; whatever a battle does to the shared values, the turn stays its.
    const int firma = stand.AktuellerSpieler;
    stand.AuktionBesuche = 0;
    ereignisseZeigen(RundenEreignisse(stand, host_.random(), [this](const std::string& titel, const std::string& text) {
        warteschirmZeigen();
        return host_.platform().messageBox(text, ui::Buttons::YesNo, titel) == ui::Answer::Yes;
    }));
    if (host_.platform().ending()) {
        return;
    }

    zugende::Reiseschritte schritte{};
    for (int durchgang = 0; durchgang < kDurchgaenge; ++durchgang) {
        std::string log;
        sanduhr(true);
        zugende::Bewegungsdurchgang(stand, firma, schritte, knopf, log);
        sanduhr(false);
        protokollieren(knopf, log);
        if (!kaempfeDesDurchgangs(firma, knopf, letzterKampfort)) {
            return;
        }
    }

    stand.Ansicht[firma] = stand.VorigeAnsicht[firma];
    if (knopf == zugende::Knopf::Systemkarte) {
        host_.sol().Zeilenmarker();
    }
    zugende::Einkommenstest(stand, host_.random(), firma, knopf);
    uebergeben(firma, knopf);
}

bool Zugwechsel::rundeAbschliessen(zugende::Knopf knopf)
{
    Spielstand& stand = host_.state();
    if (host_.einstellungen().AutoSpeichern) {
        AutoSpeichern(host_);
    }
    FlottenErzeugen(stand, host_.random());
    PreiseAendern(stand, host_.random());
    // With more than one human company the next one must not find the last one's selection.
    if (stand.AktuellerSpieler > 1 && stand.AktuellerSpieler <= stand.Spieleranzahl) {
        einheitenAuswahlAufheben();
    }
    zugende::RundeWeiterzaehlen(stand, host_.random(), knopf);
    if (zugende::wahlFaellig(stand)) {
        return wahlAbhalten();
    }
    return true;
}

bool Zugwechsel::wahlAbhalten()
{
    Planeten& planeten = host_.planeten();
    Sol& sol = host_.sol();
    Wait& wait = host_.wait();
    planeten.setEnabled(false);
    sol.setEnabled(false);
    wait.setEnabled(false);

    Wahl& wahl = host_.wahl();
    wahl.panelWaehlen(Wahl::Panel::Wahlgang);
    wahl.present();
    // The count hides the screen when it is over, unless its outcome ended the program.
    if (!wahl.Auszaehlen() || !host_.platform().waitUntilHidden(wahl)) {
        return false;
    }

    sol.setEnabled(true);
    planeten.setEnabled(true);
    wait.setEnabled(true);
    return true;
}

bool Zugwechsel::kaempfeDesDurchgangs(int firma, zugende::Knopf knopf, std::string& letzterKampfort)
{
    Spielstand& stand = host_.state();
    // The pass keeps its own copy of the list: the battles cannot change which places are fought.
    std::vector<std::string> orte;
    for (int i = 1; i <= stand.AnzahlKampfOrte; ++i) {
        orte.push_back(stand.KampfOrte[i]);
    }
    for (const std::string& ort : orte) {
        // A place fought last is not fought again straight away (the next pass may list it first).
        if (ort != letzterKampfort) {
            letzterKampfort = ort;
            if (!kampfAustragen(firma, ort, knopf)) {
                return false;
            }
        }
        stand.Ansicht[firma] = stand.VorigeAnsicht[firma];
    }
    return true;
}

bool Zugwechsel::kampfAustragen(int firma, const std::string& ort, zugende::Knopf knopf)
{
    Spielstand& stand = host_.state();
    stand.Ansicht[firma] = ort;
    stand.KampfModus = kampfmodus::Begegnung;
    if (knopf == zugende::Knopf::Systemkarte) {
        host_.sol().hide();
    }
    host_.sol().animationAnhalten();
    War& war = host_.war();
    war.present();
    const bool weiter = host_.platform().waitUntilHidden(war);
    // The battle hands the round from side to side; the turn goes on with the company whose it is.
    stand.AktuellerSpieler = static_cast<std::uint8_t>(firma);
    return weiter;
}

void Zugwechsel::warteschirmZeigen()
{
    Wait& wait = host_.wait();
    if (!wait.isVisible()) {
        wait.present();
    }
}

void Zugwechsel::sanduhr(bool an)
{
    for (QWidget* bildschirm : {static_cast<QWidget*>(&host_.planeten()), static_cast<QWidget*>(&host_.sol())}) {
        if (an) {
            bildschirm->setCursor(Qt::WaitCursor);
        } else {
            bildschirm->unsetCursor();
        }
    }
}

void Zugwechsel::protokollieren(zugende::Knopf knopf, const std::string& zeilen)
{
    if (zeilen.empty()) {
        return;
    }
    if (knopf == zugende::Knopf::Planet) {
        host_.planeten().meldungenAnhaengen(zeilen);
    } else {
        host_.sol().meldungenAnhaengen(zeilen);
    }
}

void Zugwechsel::ereignisseZeigen(const std::string& zeilen)
{
    // A turn without news leaves the log box empty and disabled.
    Planeten& planeten = host_.planeten();
    planeten.meldungenLeeren();
    planeten.meldungenAnhaengen(zeilen);
}

void Zugwechsel::einheitenAuswahlAufheben() { host_.planeten().AuswahlAufheben(); }

void Zugwechsel::vorigeFirmaAusblenden()
{
    // Hot seat: the next player must not see what the last one saw. Both screens go until the new
    // company's screen is built; the map's log loses the last company's lines.
    Planeten& planeten = host_.planeten();
    planeten.hide();
    planeten.einheitenInfoLeeren();
    Sol& sol = host_.sol();
    sol.hide();
    sol.meldungenLeeren();
    ui::ClickLabel::clearHoverFrames();
}

void Zugwechsel::uebergeben(int firma, zugende::Knopf knopf)
{
    Spielstand& stand = host_.state();
    Wait& wait = host_.wait();
    Planeten& planeten = host_.planeten();
    Sol& sol = host_.sol();
    wait.hide();
    if (knopf == zugende::Knopf::Planet) {
        if (istPlanet(stand.Ansicht[firma])) {
            einheitenAuswahlAufheben();
            // A battle left at a navigation point may have brought up the map meanwhile.
            sol.hide();
            planeten.setEnabled(true);
            planeten.present();
        } else {
            // The new company looks at the system: its map comes up in place of the planet screen,
            // which waits hidden when it showed another company.
            planeten.setEnabled(false);
            sol.present();
        }
        return;
    }
    if (!istPlanet(stand.VorigeAnsicht[firma])) {
        // The map is the company's screen; the planet screen behind it waits disabled, whatever the
        // round end (the election holds and frees every screen) did to it.
        planeten.setEnabled(false);
        sol.present();
    } else {
        sol.hide();
        planeten.setEnabled(true);
        planeten.present();
    }
}

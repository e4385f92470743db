#include "start/SpielDatei.h"

#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/Spielstanddatei.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/Start.h"
#include "system/Sol.h"
#include "system/Wahl.h"
#include "app/Host.h"
#include "ui/FileNames.h"
#include "ui/Platform.h"

#include <memory>
#include <string>

namespace {

constexpr const char* kNichtGespeichert = "Der Spielstand konnte nicht gespeichert werden.";
constexpr const char* kNichtGeladen = "Der Spielstand konnte nicht geladen werden.";

void speichernNach(ui::Host& host, const std::string& pfad)
{
    if (auto fehler = spielstanddatei::speichern(host.state(), pfad)) {
        host.platform().messageBox(std::string(kNichtGespeichert).append(meldung::Zeilenende).append(fehler->text()));
    }
}

} // namespace

void SpielSpeichern(ui::Host& host)
{
    const std::string pfad = host.platform().saveFileName(ui::kSaveFilter);
    if (pfad.empty()) {
        return;
    }
    // The load dialog lists only the saved games' own ending: every save gets it unless its name ends
    // in it already, whatever dots the name holds ("Spiel vom 12.3").
    speichernNach(host, ui::withEnding(pfad, ui::kSaveEnding));
}

void AutoSpeichern(ui::Host& host)
{
    speichernNach(host, host.platform().dataFolder() + "/" + spielstanddatei::kAutoDatei);
}

bool SpielLaden(ui::Host& host)
{
    const std::string pfad = host.platform().openFileName(ui::kSaveFilter);
    if (pfad.empty()) {
        return false;
    }
    // The screens a load needs run their first load before the file is read (the planet screen's
    // seeds the random source), so the file's values win over whatever such a load prepares.
    Start& start = host.start();
    Wahl& wahl = host.wahl();
    Planeten& planeten = host.planeten();

    // The game is read into a state of its own that starts from a new game's, never from the running
    // game: a file that is refused changes nothing, and the loaded game is the same wherever it was
    // loaded from.
    auto geladen = std::make_unique<Spielstand>();
    if (const auto fehler = spielstanddatei::laden(pfad, *geladen, host.random())) {
        host.platform().messageBox(std::string(kNichtGeladen).append(meldung::Zeilenende).append(fehler->text()));
        return false;
    }
    // The flag follows the music device, which plays on through a load.
    geladen->MusikLaeuft = host.state().MusikLaeuft;
    // The auction visits of the turn are not in the file and run on: a save and a load within the
    // turn do not open the auction again.
    geladen->AuktionBesuche = host.state().AuktionBesuche;
    host.state() = std::move(*geladen);

    if (start.isVisible()) {
        start.hide();
    }
    // Nothing of the old game stays on a screen: no selection, no news, no window opened over the planet
    // screen that would hand back to it.
    planeten.spielGeladen();
    Sol& sol = host.sol();
    sol.meldungenLeeren();
    wahl.hide();
    const Spielstand& stand = host.state();
    const int firma = stand.AktuellerSpieler;
    if (firma >= partei::ErsteFirma && firma <= partei::LetzteFirma && planetNummer(stand.Ansicht[firma]) == 0) {
        // The company looks at the system: the map is its screen. The planet screen has nothing of the
        // loaded game to show; it waits hidden until the map hands back to it.
        planeten.hide();
        planeten.setEnabled(false);
        sol.setEnabled(true);
        sol.present();
        return true;
    }
    sol.hide();
    planeten.setEnabled(true);
    planeten.present();
    return true;
}

#include "start/SpielDatei.h"

#include "core/Flotten.h"
#include "core/Spielstand.h"
#include "core/Spielstanddatei.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/Start.h"
#include "system/Wahl.h"
#include "app/Host.h"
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
    speichernNach(host, pfad);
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

    // The game is read into a copy: a file that is refused changes nothing.
    auto geladen = std::make_unique<Spielstand>(host.state());
    if (start.isVisible()) {
        // No game has been prepared yet: the computer fleets are built first, as for a new game. The
        // file then replaces the units of the owners 1..6; the aliens, which it does not hold, stay.
        geladen->FirmenName[partei::Alien] = std::string(partei::NameAlien);
        FlottenErzeugen(*geladen, host.random());
    }
    if (const auto fehler = spielstanddatei::laden(pfad, *geladen)) {
        host.platform().messageBox(std::string(kNichtGeladen).append(meldung::Zeilenende).append(fehler->text()));
        return false;
    }
    host.state() = std::move(*geladen);

    if (start.isVisible()) {
        start.hide();
    }
    wahl.hide();
    // Nothing selected in the old game stays selected in the loaded one.
    planeten.AuswahlVerwerfen();
    planeten.setEnabled(true);
    planeten.present();
    return true;
}

#include "start/SpielDatei.h"

#include "core/Flotten.h"
#include "core/Spielstand.h"
#include "core/Spielstanddatei.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/Start.h"
#include "system/Wahl.h"
#include "ui/Host.h"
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
    // The whole file is read and checked on a copy first: a file that is refused changes nothing.
    std::string daten;
    std::optional<spielstanddatei::Fehler> fehler = spielstanddatei::dateiLesen(pfad, daten);
    if (!fehler) {
        auto probe = std::make_unique<Spielstand>(host.state());
        fehler = spielstanddatei::lesen(daten, *probe);
    }
    if (fehler) {
        host.platform().messageBox(std::string(kNichtGeladen).append(meldung::Zeilenende).append(fehler->text()));
        return false;
    }

    // Screens that are created now run their first load before the loaded game takes its place, so
    // the file's values win over whatever such a load prepares.
    Start& start = host.start();
    Wahl& wahl = host.wahl();
    Planeten& planeten = host.planeten();
    const bool vomStartdialog = start.isVisible();
    if (vomStartdialog) {
        // No game has been prepared yet: the computer fleets are built first, as for a new game. The
        // file then replaces the units of the owners 1..6; the aliens, which it does not hold, stay.
        Spielstand& s = host.state();
        s.FirmenName[partei::Alien] = std::string(partei::NameAlien);
        FlottenErzeugen(s, host.random());
    }
    auto geladen = std::make_unique<Spielstand>(host.state());
    if ((fehler = spielstanddatei::lesen(daten, *geladen))) {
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

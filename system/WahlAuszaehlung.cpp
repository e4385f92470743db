// The election panel of the information screen: the visible count and its outcome.

#include "system/Wahl.h"

#include "core/Spielstand.h"
#include "core/Zahlen.h"
#include "app/Host.h"
#include "ui/Platform.h"
#include "ui/Text.h"

#include <QLabel>
#include <QProgressBar>

bool Wahl::Auszaehlen()
{
    ui::Platform& platform = host_.platform();
    if (Picture1->isHidden()) {
        return !platform.ending();
    }
    // The count runs on at its pace whatever happens to the window: it is set up only by the
    // showing, and a count started afresh would let a lost election be drawn again.
    while (gezaehlt_ < wahlregeln::kStimmzettel) {
        platform.pause(wahlregeln::kTakt);
        if (platform.ending()) {
            return false;
        }
        Timer1_Timer();
        if (platform.ending()) {
            return false;
        }
    }
    return true;
}

void Wahl::Timer1_Timer()
{
    if (gezaehlt_ >= wahlregeln::kStimmzettel) {
        return;
    }
    ++gezaehlt_;
    const int k = wahlregeln::stimmzettel(Stimmen, host_.random());
    if (k >= 0) {
        const auto i = static_cast<std::size_t>(k);
        ++balken_[i];
        ProgressBar1[i]->setValue(balken_[i]);
        Label2[i]->setText(ui::qs(zahlen::Str(static_cast<long long>(balken_[i])) + " %"));
    }
    if (gezaehlt_ == wahlregeln::kStimmzettel) {
        wahlAusgang();
    }
}

void Wahl::wahlAusgang()
{
    Spielstand& s = host_.state();
    ui::Platform& platform = host_.platform();
    const wahlregeln::Ergebnis e = wahlregeln::ergebnis(balken_, s.Spieleranzahl);
    switch (e.ausgang) {
    case wahlregeln::Ausgang::Amtsinhaber:
        platform.messageBox(wahlregeln::kAmtsinhaberBleibt);
        break;
    case wahlregeln::Ausgang::Mensch:
        // Closing the question to look at the result must not end the game: only its buttons answer it.
        if (platform.questionByButtonsOnly(wahlregeln::siegerText(s.FirmenName[static_cast<std::size_t>(e.sieger)]),
                                           wahlregeln::kGewonnenTitel) == ui::Answer::Yes) {
            wahlregeln::praesidentWerden(s, e.sieger);
        } else {
            platform.messageBox(wahlregeln::kAbschied);
            platform.quit();
            return;
        }
        break;
    case wahlregeln::Ausgang::Computer:
        platform.messageBox(wahlregeln::niederlageText(e.sieger), ui::Buttons::Ok, wahlregeln::kAnAlle);
        platform.quit();
        return;
    case wahlregeln::Ausgang::Gleichstand:
        break;
    }
    if (platform.ending()) {
        return;
    }
    // The round end that waits for this screen re-enables its screens and goes on.
    hide();
}

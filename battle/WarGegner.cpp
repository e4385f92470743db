#include "battle/War.h"

#include "core/Spielstand.h"
#include "planet/Planeten.h"
#include "system/Sol.h"
#include "app/Host.h"
#include "ui/Platform.h"
#include "ui/Text.h"

// The battle screen as the display of the other sides' rounds: their moves run on the screen's move
// animation, their pauses and sounds on the platform, their log lines in the screen's lists.

void War::feldZeigen() { feldZeichnen(); }

void War::zugZeigen() { zugAbwarten(); }

void War::pauseMachen(Pause pause)
{
    host_.platform().pause(pause == Pause::Treffer ? kTrefferPauseMs : kExplosionPauseMs);
}

void War::klangSpielen(const std::string& datei, bool synchron) { host_.platform().playSound(datei, synchron); }

int War::protokollZeilen() const { return List2.count(); }

std::string War::protokollZeile(int index) const
{
    const QListWidgetItem* zeile = List2.item(index);
    return zeile != nullptr ? ui::ss(zeile->text()) : std::string();
}

void War::protokollSchreiben(const std::string& zeile) { List2.addItem(ui::qs(zeile)); }

void War::protokollMarkieren(int index) { List2.setCurrentRow(index); }

void War::meldungSchreiben(const std::string& zeile) { List3.addItem(ui::qs(zeile)); }

void War::panzerungZeigen(const std::string& text) { Label5.setText(ui::lines(text)); }

void War::nachricht(const std::string& text, const std::string& titel)
{
    host_.platform().messageBox(text, ui::Buttons::Ok, titel);
}

void War::ansichtsmodus() { kampfVorbei(); }

void War::zurKarte()
{
    hide();
    host_.sol().setEnabled(true);
    host_.sol().present();
}

void War::zumPlaneten()
{
    hide();
    planetenAuswahlAufheben();
    host_.planeten().setEnabled(true);
    host_.planeten().present();
}

bool War::endet() const { return host_.platform().ending(); }

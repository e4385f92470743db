#include "battle/War.h"

#include "core/Spielstand.h"
#include "planet/Planeten.h"
#include "system/Sol.h"
#include "app/Host.h"
#include "ui/Platform.h"
#include "ui/Text.h"

// The battle screen as the display of the battle actions, the other sides' and the player's: their moves
// run on the screen's move animation, their pauses, sounds and boxes on the platform, their log lines in
// the screen's lists.

void War::feldZeigen() { feldZeichnen(); }

void War::zugZeigen() { zugAbwarten(); }

void War::pauseMachen(Pause pause)
{
    switch (pause) {
    case Pause::Treffer:
        host_.platform().pause(kTrefferPauseMs);
        break;
    case Pause::Explosion:
        host_.platform().pause(kExplosionPauseMs);
        break;
    case Pause::Rammen:
        host_.platform().pause(kRammPauseMs);
        break;
    }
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

void War::nachricht(const std::string& text, const std::string& titel)
{
    host_.platform().messageBox(text, ui::Buttons::Ok, titel);
}

void War::ansichtsmodus() { kampfVorbei(); }

void War::zurKarte()
{
    hide();
    if (zugendeWartet()) {
        return;
    }
    host_.sol().setEnabled(true);
    host_.sol().present();
}

void War::zumPlaneten()
{
    hide();
    planetenAuswahlAufheben();
    if (zugendeWartet()) {
        return;
    }
    host_.planeten().setEnabled(true);
    host_.planeten().present();
}

bool War::endet() const { return host_.platform().ending(); }

bool War::frage(const std::string& text) { return host_.platform().messageBox(text, ui::Buttons::YesNo) == ui::Answer::Yes; }

void War::hinweis(const std::string& text, const std::string& titel) { host_.platform().informationBox(text, titel); }

void War::waffenlisteLeeren()
{
    List1.clear();
    List1Slots.clear();
}

void War::siegZeigen()
{
    // The win hands the turn back to the host, also when another company fired the last shot.
    titelSetzen();
    Command1.setText(ui::qs(kAngriffsmodus));
    Command2.setEnabled(false);
    Label1.show();
}

void War::zurAnsicht() { zurueckZurAnsicht(); }

void War::rundeBeenden() { Wechsel(); }

void War::spielBeenden()
{
    ui::Platform& platform = host_.platform();
    platform.music(ui::kMusikHintergrund).command("stop");
    platform.music(ui::kMusikKampf).command("stop");
    platform.quit();
}

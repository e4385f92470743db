// The bank panel of the information screen: shares and donations.

#include "system/Wahl.h"

#include "core/Spielstand.h"
#include "planet/Planeten.h"
#include "system/Bankregeln.h"
#include "ui/ClickLabel.h"
#include "app/Host.h"
#include "ui/Platform.h"
#include "ui/Text.h"

#include <QLabel>

// Fills one row per company, 1 to kFirmen, with text worked out from the state for the player
// whose turn it is. The label index is the company number itself, so entry 0 is not touched.
void Wahl::anteilZeilenSchreiben()
{
    const Spielstand& s = host_.state();
    for (int i = 1; i <= kFirmen; ++i) {
        Label3[static_cast<std::size_t>(i)]->setText(ui::qs(bankregeln::anteilZeile(s, s.AktuellerSpieler, i)));
    }
}

void Wahl::geldZeigen() { host_.planeten().geldZeigen(); }

void Wahl::Label4_Click(int index)
{
    Spielstand& s = host_.state();
    // Only the human companies' rows are shown.
    if (index < 1 || index > s.Spieleranzahl) {
        return;
    }
    // The result of the purchase is not looked at here: rows and money are written anew from the
    // state either way.
    bankregeln::anteilKaufen(s, s.AktuellerSpieler, index);
    anteilZeilenSchreiben();
    geldZeigen();
}

void Wahl::Label5_Click(int index)
{
    Spielstand& s = host_.state();
    if (index < 1 || index > s.Spieleranzahl) {
        return;
    }
    // The outcome of the sale is turned into a refusal text, and an empty text means there is
    // nothing to tell the player.
    const std::string absage = bankregeln::anteilverkaufAbsage(bankregeln::anteilVerkaufen(s, s.AktuellerSpieler, index));
    if (!absage.empty()) {
        host_.platform().informationBox(absage);
    }
    anteilZeilenSchreiben();
    geldZeigen();
}

void Wahl::Command2_Click()
{
    Spielstand& s = host_.state();
    // A donation changes no share row, so only the money is shown again, and only when spenden
    // reports success.
    if (bankregeln::spenden(s, s.AktuellerSpieler, bankregeln::kKleineSpende)) {
        geldZeigen();
    }
}

void Wahl::Command3_Click()
{
    Spielstand& s = host_.state();
    if (bankregeln::spenden(s, s.AktuellerSpieler, bankregeln::kGrosseSpende)) {
        geldZeigen();
    }
}

void Wahl::Label6_Click()
{
    // The planet screen takes over again when this screen goes.
    hide();
}

#include "system/Wahl.h"

#include "core/Spielstand.h"
#include "core/Typen.h"
#include "planet/Planeten.h"
#include "start/SpielDatei.h"
#include "start/Start.h"
#include "ui/ClickLabel.h"
#include "ui/Host.h"
#include "ui/Platform.h"
#include "ui/Text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const kCharakterTexte[4] = {
    "Händler - startet mit einigen Waren im Lager",
    "Söldner- erhält doppelte Kopfprämie für eliminierte Piratenschiffe",
    "Forscher - jedes Labor produziert die doppelte Anzahl Forschungspunkte",
    "Bauherr - Gebäude werden doppelt so schnell errichtet",
};

// The goods a "Händler" finds in his store on planet 2 when he chooses: they replace what was there.
constexpr int kHaendlerPlanet = 2;
constexpr int kHaendlerWaren[] = {0, 200, 100, 50, 50, 50};

// The choosing company is kept in the shared counter 3 while the panel is open.
constexpr int kWaehlerZaehler = 3;

} // namespace

Wahl::Wahl(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Wahl"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));

    auto* layout = new QVBoxLayout(this);
    Picture1 = new QWidget(this);
    Picture2 = new QWidget(this);
    Picture3 = new QWidget(this);
    Picture5 = new QWidget(this);
    for (QWidget* panel : {Picture1, Picture2, Picture3, Picture5}) {
        layout->addWidget(panel);
        panel->hide();
    }

    auto* optionen = new QVBoxLayout(Picture3);
    Check1 = new QCheckBox(QStringLiteral("Hintergrundmusik"), Picture3);
    Check1->setChecked(true);
    optionen->addWidget(Check1);
    Check2 = new QCheckBox(QStringLiteral("Kampfmusik"), Picture3);
    Check2->setChecked(true);
    optionen->addWidget(Check2);
    Check3 = new QCheckBox(QStringLiteral("Auto-save (sv24auto.svs)"), Picture3);
    optionen->addWidget(Check3);
    Command4 = new QPushButton(QStringLiteral("Spiel speichern"), Picture3);
    Command5 = new QPushButton(QStringLiteral("Spiel laden"), Picture3);
    optionen->addWidget(Command4);
    optionen->addWidget(Command5);
    Label8 = new ui::ClickLabel(QStringLiteral("Schließen"), Picture3);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setMinimumSize(90, 28);
    Label8->setCursor(Qt::PointingHandCursor);
    optionen->addWidget(Label8, 0, Qt::AlignHCenter);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Label8, &ui::ClickLabel::clicked, this, [this] { Label8_Click(); });

    auto* panel = new QVBoxLayout(Picture5);
    auto* frame = new QGroupBox(QStringLiteral("Spezialgebiet"), Picture5);
    auto* options = new QVBoxLayout(frame);
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(kCharakterTexte[i]), frame);
        options->addWidget(Option1[i]);
    }
    Option1[0]->setChecked(true);
    panel->addWidget(frame);
    Label10 = new ui::ClickLabel(QStringLiteral("Ok"), Picture5);
    Label10->setAlignment(Qt::AlignCenter);
    Label10->setMinimumSize(90, 28);
    Label10->setCursor(Qt::PointingHandCursor);
    Label10->setBorderStyle(1);
    Picture5->setMinimumWidth(560);
    panel->addWidget(Label10, 0, Qt::AlignHCenter);
    connect(Label10, &ui::ClickLabel::clicked, this, [this] { Label10_Click(); });
}

bool Wahl::frameCloseRequested()
{
    return Picture5->isHidden();
}

void Wahl::rebuild()
{
    if (!Picture5->isHidden()) {
        host_.state().Zaehler[kWaehlerZaehler] = 1;
        charakterTitel();
    }
}

void Wahl::charakterTitel()
{
    Spielstand& s = host_.state();
    const int z = static_cast<int>(s.Zaehler[kWaehlerZaehler]);
    setWindowTitle(ui::qs(s.FirmenName[z] + ", wählen Sie Ihre Charakteroptionen !"));
}

void Wahl::Label10_Click()
{
    Spielstand& s = host_.state();
    const int z = static_cast<int>(s.Zaehler[kWaehlerZaehler]);
    if (z < 1 || z > s.Spieleranzahl) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (Option1[i]->isChecked()) {
            s.Spezialgebiet[z] = i + 1;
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
        return;
    }
    host_.start().hide();
    Picture5->hide();
    hide();
    host_.planeten().present();
}

void Wahl::Command4_Click() { SpielSpeichern(host_); }

void Wahl::Command5_Click() { SpielLaden(host_); }

void Wahl::Label8_Click()
{
    // The planet screen takes over again when this screen goes.
    hide();
}

void Wahl::HintergrundmusikFortsetzen()
{
    Spielstand& s = host_.state();
    ui::Platform& platform = host_.platform();
    platform.music(ui::kMusikKampf).command("close");
    if (!Check1->isChecked()) {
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

#include "system/Auktionskatalog.h"

// Titles and descriptions are the auctioneer's own words, slips included; the delivered unit is
// named by its class, which is not always the title.
const std::array<Auktionsangebot, kAngebote + 1> Auktionskatalog = {{
    {},
    {"SCHWERES KAMPFSCHIFF",
     "Heute zu versteigern: Ein Kampfschiff der Raptor-Klasse. Super Ausstattung mit Plasma- und "
     "Ionengeschützen, Stingray-Raketenwerfer. Rufpreis: 1500 Credit.",
     1500,
     {"Schwerer Jäger", 5, 0, 3, 5,
      {"", "Ionenkanone", "Ionenkanone", "Plasma-Fusions-Waffe", "Stingray-Werfer"}}},
    {"ABFANGJÄGER",
     "Heute im Angebot: Abfangjäger mit Top-Technologie. 3 Photonenkanonen und 2x Leech-Raketen. "
     "Nachbrenner, hohe Gefechtsgeschwindigkeit. Rufpreis: 1000 Credit.",
     1000,
     {"Abfangjäger", 1, 0, 3, 11,
      {"", "Photonenkanone", "Photonenkanone", "Photonenkanone", "Leech-Rakete", "Leech-Rakete", "Nachbrenner"}}},
    {"TAKTISCHER BOMBER",
     "Vernichten Sie Ihre Gegner mit diesem taktischen Bomber. Ein älteres Modell, aber mit starker "
     "Bewaffnung ausgestattet. Top Angebot. Rufpreis: 1200 Credit.",
     1200,
     {"Taktischer Bomber", 7, 0, 2, 3,
      {"", "Urangeschütz", "Phaser", "Magnet-Impuls-Blaster", "Arrow-Werfer", "500 kg Schacht"}}},
    {"MITTLERER JÄGER",
     "Ein Standard-Mehrzweckkampfschiff zum günstigen Rufpreis von nur 1150 Credit. Bewaffnung: "
     "Ionenkanone, Laser und Java-Werfer, einige Extras.",
     1150,
     {"Mittlerer Jäger", 3, 0, 2, 6,
      {"", "Laser", "Laser", "Ionenkanone", "Java-Werfer", "Teilchenstabilisator"}}},
    {"MITTLERER FRACHTER",
     "Mittelschwerer Frachter mit erweitertem externen Frachtraum und starkem Triebwerk. Rufpreis: "
     "1370 Credit.",
     1370,
     {"Mittelschwerer Frachter", 9, 150, 4, 3, {"", "Externer Frachtraum"}}},
    {"SCHWERER FRACHTER",
     "Ein Goliath-Frachter mit 600 Einh. Ladekapazität wird heute zur Versteigerung angeboten. Genau "
     "das richtige für Leute, die viel zu transportieren haben. Rufpreis: 6000",
     6000,
     {"Schwerer Frachter", 11, 600, 4, 2, {}}},
    {"SCHWERER BEWAFFN. FRACHTER",
     "Schwerer Jagdtransporter mit umfangreicher Waffenausrüstung, Top-Zustand. Ausgestattet unter "
     "anderem mit Plasma- und Neutrinogeschützen sowie großem Frachtraum. Rufpreis: 5500 Credit.",
     5500,
     {"Schwerer Jagdtransporter", 13, 450, 3, 4,
      {"", "Ionenkanone", "Plasma-Fusions-Waffe", "Neutrinogeschütz", "Phaser", "Laserturm",
       "Teilchenstabilisator"}}},
    {"TORPEDOBOMBER",
     "Heute zu versteigern: Schwerer Torpedobomber der neuestem Bauart. Super Bewaffnung, u.a. "
     "Fusionsblaster, Java-Raketenwerfer. Stark gepanzert. Rufpreis: 2300 Credit.",
     2300,
     {"Torpedobomber", 7, 0, 3, 5,
      {"", "Ionenkanone", "Mesonblaster", "Neutrinogeschütz", "Java-Werfer", "Triton-Torpedo",
       "Dragon-Torpedo", "Zielcomputer"}}},
    {"STURMJÄGER",
     "Heute im Angebot: Schwer bewaffneter Sturmjäger mit Teflonpanzerung. Der kann eine Menge "
     "einstecken. Aber nicht ganz billig (Rufpreis 2400 Credit).",
     2400,
     {"Sturmjäger", 5, 0, 4, 4,
      {"", "Phaser", "Urangeschütz", "Urangeschütz", "Neutrinogeschütz", "Tachyonkanone", "Teflonpanzerung"}}},
    {"FLAKPANZER",
     "Gut bewaffneter Panzer für Bodenverteidigung. Rufpreis 950.",
     950,
     {"Panzer", 15, 0, 0, 2,
      {"", "Urangeschütz", "Urangeschütz", "Tachyonkanone", "Tachyonkanone", "Magnet-Impuls-Blaster"}}},
    {"RAIDER",
     "Im Angebot: Schnelles Bodenverteidigungsfahrzeug, bewaffnet vor allem mit Raketen. Der günstige "
     "Rufpreis beträgt 800 Credit.",
     800,
     {"Raider", 17, 0, 0, 4, {"", "Photonenkanone", "Arrow-Werfer", "Java-Rakete", "Leech-Rakete"}}},
    {"MITTELSCHWERER FRACHTER",
     "Ein leicht bewaffneter Frachter mit 100 Kapazität und Duraniumpanzerung. Der Rufpreis beträgt "
     "1400 Credit.",
     1400,
     {"Bewaffn. Frachter", 9, 100, 2, 3, {"", "Laserturm", "Duraniumpanzerung"}}},
    {"RAKETENJADGSCHIFF",
     "Gut gepanzertes, schnelles Schiff, bewaffnet mit diversen Raketenwerfern. Rufpreis: 1300.",
     1300,
     {"Raketenjäger", 1, 0, 4, 8, {"", "Arrow-Werfer", "Leech-Rakete", "Java-Rakete", "Tritanpanzerung"}}},
    {"VIELZWECKSCHIFF",
     "Mit diesem Raumschiff können Sie sowohl geringe Frachtmengen transportieren als auch Ihre Flotte "
     "verteidigen. Die Reisegeschwindigkeit ist sehr hoch. Rufpreis: 2900.",
     2900,
     {"Vielzweckschiff", 13, 50, 4, 4,
      {"", "Mesonblaster", "Mesonblaster", "Tachyonkanone", "Urangeschütz", "Stingray-Rakete",
       "Stingray-Rakete"}}},
    {"ESKORTJÄGER",
     "Mittleres Kampfschiff mit 50% stärkerer Panzerung und Nachbrenner. Für Eskortaufgaben besonders "
     "geeignet ! Rufpreis ist 1400.",
     1400,
     {"Eskortjäger", 3, 0, 4, 8,
      {"", "Mesonblaster", "Photonenkanone", "Magnet-Impuls-Blaster", "Leech-Werfer", "Nachbrenner",
       "Duraniumpanzerung"}}},
}};

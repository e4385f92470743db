/*
 * Looks up a location name in constant tables and joins the matching texts into one sheet. Planets
 * are searched first; a name that is none of them is then tested as a navigation point, and
 * anything else gives an empty string. There is no state, so the same name yields the same sheet
 * on each call.
 */
#include "system/Datenblatt.h"

#include "core/Typen.h"

#include <array>
#include <string_view>

namespace datenblatt {

namespace {

// The five lines of a planet's sheet.
struct PlanetBlatt {
    // The search key, compared with the requested name and not printed in the sheet.
    std::string_view ort;
    std::string_view ueberschrift;
    std::string_view bevoelkerung;
    std::string_view temperatur;
    std::string_view atmosphaere;
    std::string_view beschreibung;
};

// Each entry follows the field order of PlanetBlatt, since the values are assigned by position;
// swapping two strings would compile and show them in the wrong lines. Population and temperature
// are finished texts that nothing calculates.
constexpr std::array<PlanetBlatt, 6> kPlaneten{{
    {"1 - KRELL", "PLANET KRELL", "Bevölkerung: 304,800", "Durchschnittstemperatur: +180°C",
     "Atmosphäre: Uratmosphäre",
     "Krell ist der sonnennächste Planet des Tyrel-Systems. Er ist wahrlich kein angenehmer Ort zum "
     "Leben, daher auch die äußerst geringe Bevölkerung. Krell ist eine kleine, höllisch heiße Welt, "
     "vergleichbar mit der Erde in ihrer Frühzeit. Ein Überleben ist hier nur mit großem technischem "
     "Aufwand möglich."},
    {"2 - TARD", "PLANET TARD", "Bevölkerung: 15,800,000", "Durchschnittstemperatur: +44°C",
     "Atmosphäre: Sauber, atembar",
     "Tard ist ein großer, eher unspektakulärer Planet mit einer atembaren Atmosphäre. Das Klima ist "
     "überwiegend heiß und trocken, doch es gibt auch einige gemäßigte Zonen mit reichem Pflanzenwuchs. "
     "Für keine Ware werden hier Spitzenpreise bezahlt, da die Bewohner hier sämtliche Güter selbst "
     "herstellen können."},
    {"3 - CORRENA", "PLANET CORRENA", "Bevölkerung: 9,240,100", "Durchschnittstemperatur: +35°C",
     "Atmosphäre: Verschmutzt, aber noch atembar",
     "Correna ist ein kleiner, hochtechnisierter Planet mit zahlreichen Androiden- und anderen Fabriken. "
     "Er ist überaus reich an Bodenschätzen, die Landwirtschaft dagegen ist kaum entwickelt. Ein Besuch "
     "auf Correna lohnt sich in jedem Fall, als dauerhafter Wohnort ist der Planet jedoch weniger zu "
     "empfehlen."},
    {"4 - ARKTURUS", "PLANET ARKTURUS", "Bevölkerung: 48,000,000", "Durchschnittstemperatur: +24°C",
     "Atmosphäre: Sehr sauber, atembar",
     "Arkturus ist der größte Planet des Systems, eine grüne Oase mit wenig Technik und unzähligen "
     "Naturwundern. Mit fast 50 Millionen Einwohnern ist Arkturus auch der bevölkerungsreichste Planet "
     "von Tyrel. Technische Güter aller Art sind hier deshalb sehr gefragt, Nahrungsmittel dagegen gibt "
     "es auf Arkturus stets im Überfluss, sie sind billig."},
    {"5 - HEPHESTO", "PLANET HEPHESTO", "Bevölkerung: 32,330,000", "Durchschnittstemperatur: +9°C",
     "Atmosphäre: Schwefelatmosphäre",
     "Hephesto ist trotz seiner hochgiftigen Atmosphäre der am dichtesten besiedelte Planet des Systems. "
     "Wegen seiner geringen Größe steht er nach der Einwohnerzahl trotzdem nur an zweiter Stelle. Einst "
     "war Hephesto sehr reich an Rohstoffen, die viele Menschen und Firmen aus dem ganzen Sektor "
     "anlockten; heute sind die meisten Minen jedoch weitgehend erschöpft. Hephesto ist außerdem der "
     "Sitz der Systemregierung und wird deshalb ständig von Schiffen des Militärs bewacht. Vorsicht ist "
     "also geboten."},
    {"6 - RIMON", "PLANET RIMON", "Bevölkerung: 1,450,000", "Durchschnittstemperatur: -72°C",
     "Atmosphäre: Sauber, aber kaum atembar",
     "Rimon ist der winzige, äußerste Planet des Systems, kalt und recht ungemütlich. Interessant ist er "
     "vor allem wegen seiner fortschrittlichen Laborkomplexe, die hier zahlreicher sind als irgendwo "
     "sonst in Tyrel. Für viele Waren werden auf Rimon Spitzenpreise bezahlt, ganz besonders für "
     "Androiden, denen die eisige Kälte hier nichts anhaben kann."},
}};

// Navigation points "nav a" to "nav q"; three of them have a second line.
constexpr std::string_view kNavPrefix = "nav ";
// Both bounds belong to the range, and only lower-case letters are accepted. A further point needs
// a higher last letter here, while its second line, if it has one, goes into kNavZusaetze.
constexpr char kErsterNavpunkt = 'a';
constexpr char kLetzterNavpunkt = 'q';

struct NavZusatz {
    char buchstabe;
    std::string_view zeile;
};

// Points without an entry here show their name only. Keep each letter unique, because fuer()
// appends every entry that matches.
constexpr std::array<NavZusatz, 3> kNavZusaetze{{
    {'b', "Hier befindet sich ein Asteroidenfeld"},
    {'f', "An diesem bedeutenden Knotenpunkt liegt die Militärbasis des Tyrel-Systems. Sie werden hier "
          "auf viele Schiffe des imperialen Militärs treffen, welche die Basis beschützen und im gesamten "
          "Sektor für Ruhe und Ordnung sorgen."},
    {'i', "An diesem Navpunkt liegt ein dichtes Asteroidenfeld"},
}};

} // namespace

std::string fuer(const std::string& ort)
{
    for (const PlanetBlatt& p : kPlaneten) {
        // The comparison is exact, so "1 - KRELL" finds its sheet, while "KRELL" or "1 - Krell"
        // does not.
        if (ort == p.ort) {
            std::string blatt;
            // These four lines each get a line end; the description is added after the loop and so
            // closes the sheet without one.
            for (std::string_view zeile : {p.ueberschrift, p.bevoelkerung, p.temperatur, p.atmosphaere}) {
                blatt.append(zeile).append(meldung::Zeilenende);
            }
            return blatt.append(p.beschreibung);
        }
    }
    // Exactly one character may follow the prefix, which makes the length 5: "nav b" passes, "nav"
    // and "nav bb" do not. The length test also ensures that back() reads the letter and not the
    // prefix's blank.
    if (ort.size() == kNavPrefix.size() + 1 && ort.starts_with(kNavPrefix)) {
        const char buchstabe = ort.back();
        // A letter outside the range, as in "nav r", drops to the empty result at the end.
        if (buchstabe >= kErsterNavpunkt && buchstabe <= kLetzterNavpunkt) {
            std::string blatt = "Navigationspunkt ";
            blatt.push_back(buchstabe);
            // For 'b' this adds a line end and the asteroid text to "Navigationspunkt b"; for 'c'
            // nothing matches and the name stands alone, without a line end.
            for (const NavZusatz& zusatz : kNavZusaetze) {
                if (zusatz.buchstabe == buchstabe) {
                    blatt.append(meldung::Zeilenende).append(zusatz.zeile);
                }
            }
            return blatt;
        }
    }
    return {};
}

} // namespace datenblatt

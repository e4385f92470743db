#include "core/Spielstanddatei.h"

#include "core/Dateisystem.h"
#include "core/Flotten.h"
#include "core/Geldgrenze.h"
#include "core/Random.h"
#include "core/Route.h"
#include "core/Spielstand.h"
#include "core/StartWerte.h"
#include "core/Typen.h"
#include "core/Zahlen.h"
#include "core/Zeichensatz.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace spielstanddatei {

using dateisystem::Deskriptor;
using dateisystem::systemGrund;

namespace {

// No saved game comes near this size (a full game is a few hundred kilobytes); anything larger is
// not one, and reading it whole would only cost memory.
constexpr std::size_t kGroessteDatei = 64u * 1024u * 1024u;
// Room for a number's text in the file's form.
constexpr std::size_t kZahlPuffer = 64;
// How many characters of a faulty field a message shows.
constexpr std::size_t kZitatLaenge = 40;

// The longest location: a route name.
constexpr std::size_t kLaengsterOrt = [] {
    std::size_t laengster = 0;
    for (const std::string_view ort : Routenort) {
        laengster = std::max(laengster, ort.size());
    }
    return laengster;
}();
// The longest line a saved game can have: a unit's record, with two names (pilot and unit) and its
// location, each as long as the game lets it be and in UTF-8, where a character of Windows-1252 takes
// up to three bytes, with room for its numbers, quotes, commas and blanks besides. The reader looks no
// further for a line's end, so no line is ever longer than this.
constexpr std::size_t kUtf8JeZeichen = 3;
constexpr std::size_t kRaumFuerZahlen = 4096;
constexpr std::size_t kLaengsteZeile =
    kUtf8JeZeichen * (2 * zeichensatz::kLaengsterName + kLaengsterOrt) + kRaumFuerZahlen;

constexpr const char* kWahr = "#TRUE#";
constexpr const char* kFalsch = "#FALSE#";

// Every unit type code a unit can have: the seven hulls, the ground units, the military and pirate
// classes, the station, the seat of government, the pirates' shuttle and the alien.
bool istEinheitentyp(long long code)
{
    if (code >= einheitentyp::ErsterRumpf && code <= einheitentyp::LetzteMilitaerklasse) {
        return code % 2 == 1;
    }
    return code == einheitentyp::Station || code == einheitentyp::Regierungssitz ||
           code == einheitentyp::PiratenShuttle || code == einheitentyp::AlienSchiff;
}

// A design's hull: 0 for an empty slot, else one of the odd hull codes.
bool istRumpf(long long code)
{
    return code == 0 || (code >= einheitentyp::ErsterRumpf && code <= einheitentyp::LetzterRumpf && code % 2 == 1);
}

// A number's text as the file holds it: no leading blank, "." as the decimal point, no leading zero
// before the point (".5", "-.25"), the fraction only when there is one. Floating-point values are
// written in the shortest form that reads back to the same value.
template <typename T>
void zahlAnhaengen(std::string& ziel, T wert)
{
    std::array<char, kZahlPuffer> puffer{};
    std::to_chars_result r{};
    if constexpr (std::is_floating_point_v<T>) {
        if (wert == 0) {
            wert = 0; // no "-0"
        }
        r = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::fixed);
        if (r.ec != std::errc()) {
            // Far from the numbers a game holds: the exponent form is shorter than hundreds of digits.
            r = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::general);
        }
    } else {
        r = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
    }
    std::string_view text(puffer.data(), static_cast<std::size_t>(r.ptr - puffer.data()));
    if (text.starts_with("0.")) {
        text.remove_prefix(1);
        ziel += text;
    } else if (text.starts_with("-0.")) {
        ziel += '-';
        ziel += text.substr(2);
    } else {
        ziel += text;
    }
}

// Writes the records, field by field.
class Schreiber {
public:
    explicit Schreiber(std::string& ziel) : ziel_(ziel) {}

    void satz() { erstes_ = true; }
    void ende() { ziel_ += meldung::Zeilenende; }
    void schluss() {}

    template <typename T>
    void zahl(const T& wert, const char*, long long = 0, long long = 0)
    {
        trenner();
        zahlAnhaengen(ziel_, static_cast<long long>(wert));
    }

    // The money field holds three times the money, which the money's range keeps within a Long.
    void geld(const std::int32_t& wert, const char*)
    {
        trenner();
        zahlAnhaengen(ziel_, std::int64_t{3} * geldgrenze::begrenzt(wert));
    }

    void single(const float& wert, const char*)
    {
        trenner();
        zahlAnhaengen(ziel_, std::isfinite(wert) ? wert : 0.0f);
    }

    void wahr(const bool& wert, const char*)
    {
        trenner();
        ziel_ += wert ? kWahr : kFalsch;
    }

    // A text in double quotes. A double quote inside it would end the field early, so it is written as
    // a single quote; a line break would split the record, and the reader refuses control characters,
    // so each of them is written as a blank.
    void text(const std::string& wert, const char*)
    {
        trenner();
        ziel_ += '"';
        for (char c : zeichensatz::nachWindows1252(wert)) {
            if (c == '"') {
                c = '\'';
            } else if (zeichensatz::steht1252FuerSteuerzeichen(c)) {
                c = ' ';
            }
            ziel_ += c;
        }
        ziel_ += '"';
    }

    void ort(const std::string& wert, const char* name) { text(wert, name); }
    void gegenstand(const std::string& wert, const char* name) { text(wert, name); }

    // An empty Variant is nothing between the commas.
    void variante(const Variante& wert, const char*, long long = 0, long long = 0)
    {
        trenner();
        if (!wert.leer() && std::isfinite(wert.zahl())) {
            zahlAnhaengen(ziel_, wert.zahl());
        }
    }

    void erfahrung(const Variante& wert, const char* name) { variante(wert, name); }

private:
    void trenner()
    {
        if (!erstes_) {
            ziel_ += ',';
        }
        erstes_ = false;
    }

    std::string& ziel_;
    bool erstes_ = true;
};

// Thrown inside the reader; lesen() turns it into the fault it reports.
struct Abbruch {
    std::string grund;
    int zeile;
};

// Reads the records back, field by field, and checks each field against its type and range.
class Leser {
public:
    Leser(std::string_view daten, bool utf8) : daten_(daten), utf8_(utf8) {}

    // Starts the next record: takes the next line of the file. Its end is looked for no further than
    // the longest line a saved game has, so a huge line costs no more than that.
    void satz()
    {
        ++zeile_;
        if (pos_ >= daten_.size()) {
            fehler("Die Datei endet hier, vor dem Ende des Spielstands.");
        }
        const std::string_view rest = daten_.substr(pos_, kLaengsteZeile + 1);
        const std::size_t ende = rest.find('\n');
        if (ende == std::string_view::npos) {
            // A CR that is not the file's last byte ends lines in a way no saved game does; one at
            // the very end is a CR LF cut in two.
            const std::size_t cr = rest.find('\r');
            if (cr != std::string_view::npos && pos_ + cr + 1 < daten_.size() && daten_[pos_ + cr + 1] != '\n') {
                fehler(kFremdeZeilenenden);
            }
            if (rest.size() > kLaengsteZeile) {
                fehler("Die Zeile ist zu lang für einen Spielstand.");
            }
            // Every record ends with its line end: a file cut inside its last line would otherwise
            // load with the number it was cut in.
            fehler("Die Zeile endet ohne Zeilenende: die Datei ist abgeschnitten.");
        }
        std::string_view zeile = rest.substr(0, ende);
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.remove_suffix(1);
        }
        // CR LF and LF end a line; a CR anywhere else (CR alone, CR CR LF) is a line end of a form
        // no saved game has, and no field holds one.
        if (zeile.find('\r') != std::string_view::npos) {
            fehler(kFremdeZeilenenden);
        }
        zeileText_ = zeile;
        pos_ += ende + 1;
        feldPos_ = 0;
        weitereFelder_ = true;
    }

    // Ends a record: the line must hold no further field.
    void ende()
    {
        if (weitereFelder_) {
            fehler("Die Zeile hat mehr Felder als erwartet.");
        }
    }

    // After the last record only blank lines may follow.
    void schluss()
    {
        for (std::size_t i = std::min(pos_, daten_.size()); i < daten_.size(); ++i) {
            const char c = daten_[i];
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
                zeile_ = zeile_ + 1 + static_cast<int>(std::count(daten_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                                                  daten_.begin() + static_cast<std::ptrdiff_t>(i), '\n'));
                fehler("Nach dem letzten Datensatz folgt noch Text.");
            }
        }
    }

    template <typename T>
    void zahl(T& wert, const char* name, long long kleinste = std::numeric_limits<T>::min(),
              long long groesste = std::numeric_limits<T>::max())
    {
        const long long gelesen = ganzeZahl(name);
        if (gelesen < kleinste || gelesen > groesste) {
            fehler(std::string(name) + " " + std::to_string(gelesen) + " liegt nicht zwischen " +
                   std::to_string(kleinste) + " und " + std::to_string(groesste) + ".");
        }
        wert = static_cast<T>(gelesen);
    }

    // The file holds three times the money, as a Long; the money is a third of it, rounded. A third
    // beyond the money's range (only -2147483648 gives one) is taken at the limit, as play holds it.
    void geld(std::int32_t& wert, const char* name)
    {
        std::int32_t dreifach = 0;
        zahl(dreifach, name);
        wert = geldgrenze::begrenzt(zahlen::runden(dreifach / 3.0));
    }

    void single(float& wert, const char* name)
    {
        const std::string_view text = zahlText(name);
        float gelesen = 0;
        const char* anfang = text.data();
        const char* schluss = text.data() + text.size();
        if (anfang != schluss && *anfang == '+') {
            ++anfang;
        }
        const auto r = std::from_chars(anfang, schluss, gelesen);
        if (r.ec == std::errc::result_out_of_range) {
            fehler(std::string(name) + " " + zitat(text) + " liegt außerhalb des Zahlenbereichs.");
        }
        if (r.ec != std::errc() || r.ptr != schluss || !std::isfinite(gelesen) || !zahlAnfang(anfang, schluss)) {
            fehler(std::string(name) + ": " + zitat(text) + " ist keine Zahl.");
        }
        wert = gelesen;
    }

    void wahr(bool& wert, const char* name)
    {
        const std::string_view text = feld(name).inhalt;
        if (text == kWahr) {
            wert = true;
        } else if (text == kFalsch) {
            wert = false;
        } else {
            fehler(std::string(name) + ": " + zitat(text) + " ist weder #TRUE# noch #FALSE#.");
        }
    }

    // A name stands in double quotes, is no longer than the game lets a name be, and passes the
    // check of the name boxes: no control character (the writer writes none), nothing Windows-1252
    // lacks, which a save would turn into "?".
    void text(std::string& wert, const char* name, std::size_t laengste = zeichensatz::kLaengsterName)
    {
        const std::string_view inhalt = textFeld(name);
        if ((utf8_ ? zeichensatz::zeichenanzahl(inhalt) : inhalt.size()) > laengste) {
            fehler(std::string("Der Text im Feld ") + name + " ist länger als " + std::to_string(laengste) +
                   " Zeichen.");
        }
        std::string gelesen = utf8_ ? std::string(inhalt) : zeichensatz::ausWindows1252(inhalt);
        if (!zeichensatz::speicherbarerName(gelesen)) {
            if (zeichensatz::enthaeltSteuerzeichen(gelesen)) {
                fehler(std::string("Der Text im Feld ") + name + " enthält ein Steuerzeichen.");
            }
            fehler(std::string(name) + ": " + zitat(inhalt) +
                   " enthält Zeichen, die im Spielstand nicht gespeichert werden können.");
        }
        wert = std::move(gelesen);
    }

    // An item of equipment: a text no longer than the names of the catalogues.
    void gegenstand(std::string& wert, const char* name) { text(wert, name, kLaengsterGegenstand); }

    // A location: the empty text or one of the 23 route names, which are plain ASCII.
    void ort(std::string& wert, const char* name)
    {
        const std::string_view inhalt = textFeld(name);
        if (!inhalt.empty() && (inhalt.size() > kLaengsterOrt || routenPosition(inhalt) == 0)) {
            fehler(std::string(name) + ": " + zitat(inhalt) + " ist kein Ort der Route.");
        }
        wert = std::string(inhalt);
    }

    // A Variant: empty, or a whole number in the given range.
    void variante(Variante& wert, const char* name, long long kleinste, long long groesste)
    {
        if (leerOderZahl(wert, name)) {
            const double gelesen = wert.zahl();
            if (gelesen != std::floor(gelesen) || gelesen < static_cast<double>(kleinste) ||
                gelesen > static_cast<double>(groesste)) {
                fehler(std::string(name) + " " + zitat(feldZuletzt_) + " liegt nicht zwischen " +
                       std::to_string(kleinste) + " und " + std::to_string(groesste) + ".");
            }
        }
    }

    // A pilot's experience is a Variant in the file but always a number in the game: empty reads as 0.
    void erfahrung(Variante& wert, const char* name)
    {
        if (!leerOderZahl(wert, name)) {
            wert = 0.0;
        } else if (wert.zahl() < 0) {
            fehler(std::string(name) + " " + zitat(feldZuletzt_) + " ist kleiner als 0.");
        }
    }

    // Refuses the file at the current line; the record checks use it for their own messages.
    [[noreturn]] void fehler(std::string grund) { throw Abbruch{std::move(grund), zeile_}; }

private:
    struct Feld {
        std::string_view inhalt;
        bool inAnfuehrung = false;
    };

    static bool istLeer(char c) { return c == ' ' || c == '\t'; }

    static constexpr const char* kFremdeZeilenenden =
        "Die Datei hat fremde Zeilenenden: hier steht ein CR ohne LF, ein Spielstand endet jede Zeile mit CR LF.";

    // The next field, which must be a text in double quotes; its bytes as the file holds them.
    std::string_view textFeld(const char* name)
    {
        const Feld f = feld(name);
        if (!f.inAnfuehrung) {
            fehler(std::string("Der Text im Feld ") + name + " beginnt nicht mit einem Anführungszeichen.");
        }
        return f.inhalt;
    }

    // The next field of the current line, without the blanks around it and without its quotes.
    Feld feld(const char* name)
    {
        if (!weitereFelder_) {
            fehler(std::string("Die Zeile endet vor dem Feld ") + name + ".");
        }
        std::size_t p = feldPos_;
        while (p < zeileText_.size() && istLeer(zeileText_[p])) {
            ++p;
        }
        Feld ergebnis;
        std::size_t nach = 0;
        if (p < zeileText_.size() && zeileText_[p] == '"') {
            const std::size_t zu = zeileText_.find('"', p + 1);
            if (zu == std::string_view::npos) {
                fehler(std::string("Der Text im Feld ") + name + " endet nicht mit einem Anführungszeichen.");
            }
            ergebnis.inhalt = zeileText_.substr(p + 1, zu - p - 1);
            ergebnis.inAnfuehrung = true;
            nach = zu + 1;
            while (nach < zeileText_.size() && istLeer(zeileText_[nach])) {
                ++nach;
            }
            if (nach < zeileText_.size() && zeileText_[nach] != ',') {
                fehler(std::string("Nach dem Text im Feld ") + name + " folgt mehr als ein Komma.");
            }
        } else {
            nach = std::min(zeileText_.find(',', p), zeileText_.size());
            std::size_t schluss = nach;
            while (schluss > p && istLeer(zeileText_[schluss - 1])) {
                --schluss;
            }
            ergebnis.inhalt = zeileText_.substr(p, schluss - p);
        }
        weitereFelder_ = nach < zeileText_.size();
        feldPos_ = nach + 1;
        feldZuletzt_ = ergebnis.inhalt;
        return ergebnis;
    }

    // A number field's text: never quoted, never empty.
    std::string_view zahlText(const char* name)
    {
        const Feld f = feld(name);
        if (f.inAnfuehrung || f.inhalt.empty()) {
            fehler(std::string(name) + ": " + (f.inAnfuehrung ? zitat(f.inhalt) : std::string("das leere Feld")) +
                   " ist keine Zahl.");
        }
        return f.inhalt;
    }

    // A number text starts with a digit or a point, after its sign (no "inf", no "nan").
    static bool zahlAnfang(const char* anfang, const char* schluss)
    {
        if (anfang != schluss && *anfang == '-') {
            ++anfang;
        }
        return anfang != schluss && ((*anfang >= '0' && *anfang <= '9') || *anfang == '.');
    }

    double zahlWert(std::string_view text, const char* name)
    {
        const char* anfang = text.data();
        const char* schluss = text.data() + text.size();
        if (*anfang == '+') {
            ++anfang;
        }
        double gelesen = 0;
        const auto r = std::from_chars(anfang, schluss, gelesen);
        if (r.ec == std::errc::result_out_of_range) {
            fehler(std::string(name) + " " + zitat(text) + " liegt außerhalb des Zahlenbereichs.");
        }
        if (r.ec != std::errc() || r.ptr != schluss || !std::isfinite(gelesen) || !zahlAnfang(anfang, schluss)) {
            fehler(std::string(name) + ": " + zitat(text) + " ist keine Zahl.");
        }
        return gelesen;
    }

    // A whole-number field: a fraction is rounded as the game converts numbers (halves to even).
    long long ganzeZahl(const char* name)
    {
        const std::string_view text = zahlText(name);
        constexpr double kGrenze = 9.0e15;
        // Most fields are plain whole numbers: read them as such, and anything else (a sign, a point,
        // an exponent) as a number that is then rounded.
        long long ganz = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), ganz);
        constexpr long long kGrenzeGanz = 9'000'000'000'000'000LL;
        if (r.ec == std::errc() && r.ptr == text.data() + text.size() && ganz >= -kGrenzeGanz && ganz <= kGrenzeGanz) {
            return ganz;
        }
        const double gelesen = zahlWert(text, name);
        if (std::fabs(gelesen) > kGrenze) {
            fehler(std::string(name) + " " + zitat(text) + " liegt außerhalb des Zahlenbereichs.");
        }
        return zahlen::runden(gelesen);
    }

    // Reads a Variant; false when it is empty.
    bool leerOderZahl(Variante& wert, const char* name)
    {
        const Feld f = feld(name);
        if (f.inhalt.empty() && !f.inAnfuehrung) {
            wert.leeren();
            return false;
        }
        if (f.inAnfuehrung) {
            fehler(std::string(name) + ": " + zitat(f.inhalt) + " ist keine Zahl.");
        }
        wert = zahlWert(f.inhalt, name);
        return true;
    }

    // A field's bytes for a message: in quotes, read in the file's character set, control characters
    // shown by their number, shortened. Only the front of a long field is converted.
    std::string zitat(std::string_view roh) const
    {
        const std::size_t vorne = kZitatLaenge + 1;
        const std::string text = utf8_ ? std::string(roh.substr(0, vorne * 4))
                                       : zeichensatz::ausWindows1252(roh.substr(0, vorne));
        std::string ergebnis(1, '"');
        ergebnis += zeichensatz::sichtbar(text, kZitatLaenge);
        ergebnis += '"';
        return ergebnis;
    }

    std::string_view daten_;
    bool utf8_;
    std::size_t pos_ = 0;
    int zeile_ = 0;
    std::string_view zeileText_;
    std::size_t feldPos_ = 0;
    bool weitereFelder_ = false;
    std::string_view feldZuletzt_;
};

// No company's shares are held more than it issued: a file that says so would let a share be sold
// that can never be bought back.
template <typename A>
void anteileAusgegebenPruefen(A& a, const Spielstand& s, int firma)
{
    const int gehalten = anteileImBesitz(s, firma);
    if (gehalten > grenzen::AnteileJeFirma) {
        a.fehler("Von Firma " + std::to_string(firma) + " sind " + std::to_string(gehalten) +
                 " Anteile im Besitz, mehr als die " + std::to_string(grenzen::AnteileJeFirma) + " ausgegebenen.");
    }
}

// The records of the file in their order. One description serves the writer (S = const Spielstand)
// and the reader (S = Spielstand), so the two can never disagree about the order.
template <typename A, typename S>
void datensaetze(A& a, S& s)
{
    a.satz();
    a.zahl(s.Spieleranzahl, "Spieleranzahl", 1, grenzen::Firmen);
    a.zahl(s.AktuellerSpieler, "AktuellerSpieler", 1, s.Spieleranzahl);
    a.zahl(s.Runde, "Runde", 0);
    a.wahr(s.AutoLandkauf, "AutoLandkauf");
    a.wahr(s.AutoRohstoffkauf, "AutoRohstoffkauf");
    a.zahl(s.Gegnerlevel, "Gegnerlevel", gegnerlevel::Tutorial, gegnerlevel::Hoch);
    a.ende();

    a.satz();
    a.single(s.Ruf[0], "Ruf");
    a.ende();

    const int menschen = std::clamp<int>(s.Spieleranzahl, 1, grenzen::Firmen);
    for (int i = 1; i <= menschen; ++i) {
        a.satz();
        a.zahl(s.Aktienwert[i], "Aktienwert");
        a.zahl(s.AkademiePunkte[i], "AkademiePunkte");
        a.zahl(s.AkademieOption[i], "AkademieOption", pilotenrang::Faehnrich, pilotenrang::Captain);
        a.zahl(s.LaborOption[i], "LaborOption", forschungsgebiet::RuempfeUndAntriebe,
               forschungsgebiet::PanzerungUndModule);
        a.zahl(s.Forschungspunkte[i], "Forschungspunkte");
        a.zahl(s.AnzahlSchiffe[i], "AnzahlSchiffe", 0, grenzen::Slots);
        a.variante(s.Spezialgebiet[i], "Spezialgebiet", spezialgebiet::Haendler, spezialgebiet::Bauherr);
        a.ende();

        a.satz();
        a.ort(s.Ansicht[i], "Ansicht");
        a.ort(s.VorigeAnsicht[i], "VorigeAnsicht");
        a.geld(s.Geldmittel[i], "Geldmittel");
        a.ende();

        // The reputation of every company is in every human company's block; the last copy stays.
        for (int j = 1; j <= grenzen::Firmen; ++j) {
            a.satz();
            a.zahl(s.Anteile[i][j], "Anteile", 0, grenzen::AnteileJeFirma);
            if constexpr (!std::is_const_v<S>) {
                // With the last human company's holdings every holder of company j's shares is known.
                if (i == menschen) {
                    anteileAusgegebenPruefen(a, s, j);
                }
            }
            a.single(s.Ruf[j], "Ruf");
            a.ende();
        }

        // Technology j and unit slot j share a line.
        for (int j = 1; j <= grenzen::Slots; ++j) {
            a.satz();
            a.wahr(s.Erforscht[i][j], "Erforscht");
            a.ort(s.SchiffZiel[i][j], "SchiffZiel");
            a.zahl(s.ReiseSpeed[i][j], "ReiseSpeed");
            a.zahl(s.SchiffReise[i][j], "SchiffReise");
            a.ende();
        }

        for (int p = 1; p <= grenzen::Planeten; ++p) {
            a.satz();
            a.wahr(s.Besucht[i][p], "Besucht");
            a.zahl(s.Landbesitz[i][p], "Landbesitz", 0);
            a.ende();
            for (int k = 1; k <= grenzen::PoolPlaetze; ++k) {
                a.satz();
                a.text(s.PilotPool[i][p][k], "PilotPool");
                a.zahl(s.PoolErfahrung[i][p][k], "PoolErfahrung");
                a.ende();
            }
            for (int k = 1; k <= grenzen::GebaeudeSlots; ++k) {
                a.satz();
                a.zahl(s.Lager[i][p][k], "Lager", 0);
                a.zahl(s.Gebaeude[i][p][k], "Gebaeude", gebaeudetyp::Leer, gebaeudetyp::Werkstatt);
                a.zahl(s.Bauzeit[i][p][k], "Bauzeit");
                a.variante(s.Produktion[i][p][k], "Produktion", 0, grenzen::Designs);
                a.ende();
            }
        }

        for (int d = 1; d <= grenzen::Designs; ++d) {
            a.satz();
            a.text(s.DesignName[i][d], "DesignName");
            a.zahl(s.DesignRumpf[i][d], "DesignRumpf");
            if constexpr (!std::is_const_v<S>) {
                if (!istRumpf(s.DesignRumpf[i][d])) {
                    a.fehler("DesignRumpf " + std::to_string(s.DesignRumpf[i][d]) + " ist kein Rumpf.");
                }
            }
            // Costs and cargo space are amounts: a negative one would create material or space.
            a.zahl(s.DesignStahl[i][d], "DesignStahl", 0);
            a.zahl(s.DesignTritan[i][d], "DesignTritan", 0);
            a.zahl(s.DesignReise[i][d], "DesignReise");
            a.zahl(s.DesignGefecht[i][d], "DesignGefecht");
            a.zahl(s.DesignFracht[i][d], "DesignFracht", 0);
            a.ende();
            for (int k = 1; k <= grenzen::Ausstattung; ++k) {
                a.satz();
                a.gegenstand(s.DesignAusstattung[i][d][k], "DesignAusstattung");
                a.ende();
            }
        }
    }

    for (int e = 1; e <= grenzen::Parteien; ++e) {
        a.satz();
        a.text(s.FirmenName[e], "FirmenName");
        a.ende();
        for (int j = 1; j <= grenzen::Slots; ++j) {
            a.satz();
            a.zahl(s.SchiffTyp[e][j], "SchiffTyp");
            if constexpr (!std::is_const_v<S>) {
                if (s.SchiffTyp[e][j] != einheitentyp::Frei && !istEinheitentyp(s.SchiffTyp[e][j])) {
                    a.fehler("SchiffTyp " + std::to_string(s.SchiffTyp[e][j]) + " ist kein Einheitentyp.");
                }
            }
            a.ende();
            if (s.SchiffTyp[e][j] == einheitentyp::Frei) {
                continue;
            }
            a.satz();
            a.text(s.SchiffPilot[e][j], "SchiffPilot");
            a.erfahrung(s.PilotErfahrung[e][j], "PilotErfahrung");
            a.text(s.SchiffName[e][j], "SchiffName");
            a.ort(s.SchiffOrt[e][j], "SchiffOrt");
            a.zahl(s.SchiffGefecht[e][j], "SchiffGefecht");
            a.zahl(s.Schaden[e][j], "Schaden", 0);
            a.zahl(s.Frachtraum[e][j], "Frachtraum", 0);
            a.ende();
            for (int k = 1; k <= grenzen::Ausstattung; ++k) {
                a.satz();
                a.gegenstand(s.SchiffAusstattung[e][j][k], "SchiffAusstattung");
                a.zahl(s.Munition[e][j][k], "Munition", 0);
                a.zahl(s.Abgefeuert[e][j][k], "Abgefeuert", 0);
                a.ende();
            }
            for (int k = 1; k <= grenzen::Waren; ++k) {
                a.satz();
                a.zahl(s.Fracht[e][j][k], "Fracht", 0);
                a.ende();
            }
        }
        // Owner e's block carries the prices of planet e.
        for (int j = 1; j <= grenzen::Waren; ++j) {
            a.satz();
            // A good is never given away: its price is at least 1.
            a.zahl(s.Preis[e][j], "Preis", 1);
            a.single(s.Feindschaft[e][j], "Feindschaft");
            a.ende();
        }
    }
    a.schluss();
}

// Empties a unit slot: every field of a free slot is cleared.
void slotLeeren(Spielstand& s, int besitzer, int slot)
{
    s.SchiffTyp[besitzer][slot] = einheitentyp::Frei;
    s.SchiffPilot[besitzer][slot].clear();
    s.SchiffName[besitzer][slot].clear();
    s.SchiffOrt[besitzer][slot].clear();
    s.PilotErfahrung[besitzer][slot] = 0.0;
    s.SchiffGefecht[besitzer][slot] = 0;
    s.Schaden[besitzer][slot] = 0;
    s.Frachtraum[besitzer][slot] = 0;
    for (int k = 1; k <= grenzen::Ausstattung; ++k) {
        s.SchiffAusstattung[besitzer][slot][k].clear();
        s.Munition[besitzer][slot][k] = 0;
        s.Abgefeuert[besitzer][slot][k] = 0;
    }
    for (int k = 1; k <= grenzen::Waren; ++k) {
        s.Fracht[besitzer][slot][k] = 0;
    }
}

// What a loaded game needs besides the file's fields.
void nachLaden(Spielstand& s)
{
    for (int i = 1; i <= s.Spieleranzahl; ++i) {
        // The income test of the next turn compares with the money the game was loaded with.
        s.GeldLetzteRunde[i] = s.Geldmittel[i];
    }
    s.Verluste.fill(0);
    for (auto& zeile : s.Angriffsbestaetigt) {
        zeile.fill(false);
    }
    // Slots the file lists as free hold nothing of what was there before.
    for (int e = 1; e <= grenzen::Parteien; ++e) {
        for (int j = 1; j <= grenzen::Slots; ++j) {
            if (s.SchiffTyp[e][j] == einheitentyp::Frei) {
                slotLeeren(s, e, j);
            }
        }
    }
    // The aliens take part only while fewer than four companies are human; the file does not hold
    // them, so units of theirs from the running game must not survive into a four-player game.
    if (s.Spieleranzahl == grenzen::Firmen) {
        for (int j = 1; j <= grenzen::Slots; ++j) {
            slotLeeren(s, partei::Alien, j);
            s.SchiffZiel[partei::Alien][j].clear();
            s.SchiffReise[partei::Alien][j] = 0;
            s.ReiseSpeed[partei::Alien][j] = 0;
        }
    }
    // A loaded game holds elections again, even when a president had been elected.
    s.PraesidentGewaehlt = false;
    s.Praesident = 0;
    s.SchiffeGewaehlt = false;
    s.NeuesSpielAusstehend = false;
}

} // namespace

std::string Fehler::text() const
{
    return zeile > 0 ? "Zeile " + std::to_string(zeile) + ": " + grund : grund;
}

std::string schreiben(const Spielstand& stand)
{
    std::string daten;
    daten.reserve(1u << 20);
    Schreiber schreiber(daten);
    datensaetze(schreiber, stand);
    return daten;
}

std::optional<Fehler> lesen(std::string_view daten, Spielstand& ziel)
{
    // UTF-16 shows by its byte-order mark or, without one, by the NUL beside each of the first
    // two characters; read byte by byte it would only give a puzzling message about its first field.
    const auto utf16 = [&](std::size_t nul) {
        return daten.size() >= 4 && daten[nul] == '\0' && daten[nul + 2] == '\0' && daten[1 - nul] != '\0' &&
               daten[3 - nul] != '\0';
    };
    if (daten.starts_with("\xFF\xFE") || daten.starts_with("\xFE\xFF") || utf16(0) || utf16(1)) {
        return Fehler{"Die Datei ist UTF-16-Text; ein Spielstand ist Text in Windows-1252 oder UTF-8.", 1};
    }
    // A byte-order mark in front of UTF-8 text is no part of the first record.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    const bool utf8 = zeichensatz::istUtf8(daten);
    if (utf8 && daten.starts_with(kBom)) {
        daten.remove_prefix(kBom.size());
    }
    Leser leser(daten, utf8);
    try {
        datensaetze(leser, ziel);
    } catch (const Abbruch& abbruch) {
        return Fehler{abbruch.grund, abbruch.zeile};
    }
    nachLaden(ziel);
    return std::nullopt;
}

std::optional<Fehler> dateiLesen(const std::string& pfad, std::string& daten)
{
    // Not blocking, so that a pipe under the chosen name cannot hold the game up; it is refused below.
    Deskriptor datei(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (datei.get() < 0) {
        return Fehler{"Die Datei kann nicht geöffnet werden. " + systemGrund(errno)};
    }
    struct stat info {};
    if (::fstat(datei.get(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return Fehler{"Das ist keine gewöhnliche Datei."};
    }
    daten.clear();
    std::array<char, 1u << 16> puffer{};
    for (;;) {
        const ssize_t gelesen = ::read(datei.get(), puffer.data(), puffer.size());
        if (gelesen < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fehler{"Die Datei kann nicht gelesen werden. " + systemGrund(errno)};
        }
        if (gelesen == 0) {
            break;
        }
        if (daten.size() + static_cast<std::size_t>(gelesen) > kGroessteDatei) {
            return Fehler{"Die Datei ist zu groß für einen Spielstand."};
        }
        daten.append(puffer.data(), static_cast<std::size_t>(gelesen));
    }
    return std::nullopt;
}

void grundlage(Spielstand& s, Random& random)
{
    s = Spielstand{};
    startwerteLaden(s);
    startForschungSetzen(s);
    s.FirmenName[partei::Alien] = std::string(partei::NameAlien);
    FlottenErzeugen(s, random);
}

std::optional<Fehler> laden(const std::string& pfad, Spielstand& stand, Random& random)
{
    std::string daten;
    if (auto fehler = dateiLesen(pfad, daten)) {
        return fehler;
    }
    // The new game's fleets draw from a copy of the random source, taken over only with the game, so
    // that a refused file leaves the running game's draws where they were.
    Random zufall = random;
    auto neu = std::make_unique<Spielstand>();
    grundlage(*neu, zufall);
    if (auto fehler = lesen(daten, *neu)) {
        return fehler;
    }
    stand = std::move(*neu);
    random = std::move(zufall);
    return std::nullopt;
}

std::optional<Fehler> speichern(const Spielstand& stand, const std::string& pfad)
{
    if (auto grund = dateisystem::ersetzen(pfad, schreiben(stand))) {
        return Fehler{std::move(*grund)};
    }
    return std::nullopt;
}

} // namespace spielstanddatei

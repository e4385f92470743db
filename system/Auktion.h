#pragma once

#include "core/Typen.h"

#include <array>
#include <cstdint>
#include <string>

class Random;
struct Spielstand;

// One auction of the ship auction from its set-up to the knock-down: the drawn offer, the bids, the
// clock and the lines the window shows. The window only shows this state and passes the player's
// acts and the clock's ticks on to it.
class Auktion {
public:
    // The clock ticks every half second; the offer is called after 5 and 7 quiet ticks and knocked
    // down after 9.
    static constexpr int kTaktMs = 500;
    static constexpr int kErsterAufruf = 5;
    static constexpr int kZweiterAufruf = 7;
    static constexpr int kZuschlagTakt = 9;

    enum class Takt {
        Weiter,     // the auction goes on
        Zuschlag,   // knocked down to Hoechstbieter at Gebot; the clock has stopped
        OhneGebot,  // nobody bid; the clock has stopped
    };

    // A new auction: no bids, clock off, rows cleared, and one of the 15 offers drawn.
    void einrichten(Random& random);
    // "Auktion starten": the clock runs.
    void starten() { laeuft_ = true; }
    // The clock stops without a knock-down.
    void anhalten() { laeuft_ = false; }
    bool laeuft() const { return laeuft_; }

    // Key bid of company `firma` (the key's digit): taken only while the clock runs, from a human
    // company whose money covers the asking price. True when taken.
    bool menschBietet(const Spielstand& s, int firma);
    // One clock tick: the calls, the knock-down, the lines, the human rows that cannot pay and the
    // computer companies' bids.
    Takt takt(const Spielstand& s, Random& random);
    enum class Lieferung {
        Computer,   // a computer company won: it pays and receives nothing
        Geliefert,  // the human winner paid and has the unit
        KeinSlot,   // the human winner has no free unit slot: nobody pays, nothing is delivered
    };
    // The knock-down after Takt::Zuschlag: a human winner's unit stands at the current company's
    // viewed location, even when the winner is another company, and he pays the highest offer.
    Lieferung zuschlagErteilen(Spielstand& s) const;

    // The knock-down message.
    std::string zuschlagMeldung(const Spielstand& s) const;
    // The company names of the rows, or "Draußen - hat zuwenig Geld" for a human company that could
    // not pay the asking price at some tick of this auction.
    std::string zeile(const Spielstand& s, int firma) const;

    int angebot() const { return angebot_; }
    int hoechstbieter() const { return hoechstbieter_; }
    int bietpause() const { return bietpause_; }
    std::int64_t gebot() const { return gebot_; }
    std::int64_t ausruf() const { return ausruf_; }
    bool ausgestiegen(int firma) const { return ausgestiegen_[static_cast<std::size_t>(firma)]; }
    // The offer line, the clock line and whether the clock line shows.
    const std::string& angebotszeile() const { return angebotszeile_; }
    const std::string& uhrzeile() const { return uhrzeile_; }
    bool uhrzeileSichtbar() const { return uhrzeileSichtbar_; }

private:
    void bieten(int firma);
    void computerBieten(const Spielstand& s, Random& random, int menschen);

    bool laeuft_ = false;
    int angebot_ = 1;
    int hoechstbieter_ = 0;
    int bietpause_ = 0;
    int rufpreis_ = 0;
    // Bids grow by a tenth each; held wide so that no amount wraps.
    std::int64_t gebot_ = 0;
    std::int64_t ausruf_ = 0;
    std::array<bool, partei::LetzteFirma + 1> ausgestiegen_{};
    std::array<bool, partei::LetzteFirma + 1> draussen_{};
    std::string angebotszeile_;
    std::string uhrzeile_;
    bool uhrzeileSichtbar_ = false;
};

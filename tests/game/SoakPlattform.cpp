/*
 * Message boxes, input boxes and waits for a visible screen are counted and reported as a step
 * before they go to the callback the player installed. Without a callback a fixed answer stands
 * in, and a wait just hides its screen.
 */
#include "tests/game/SoakPlattform.h"

#include "core/Zeichensatz.h"

#include <QWidget>

namespace {

constexpr std::size_t kArtLaenge = 70;

} // namespace

void SoakPlattform::Musik::command(const std::string& command)
{
    if (command == "play") {
        spielt_ = true;
    } else if (command == "stop" || command == "close") {
        spielt_ = false;
    }
}

std::string SoakPlattform::art(const std::string& text)
{
    std::string kurz = text.substr(0, text.find_first_of("\r\n"));
    // Masked digits let boxes that differ only in their figures share a key: "Preis 120" and
    // "Preis 950" both count as "Preis ###".
    for (char& c : kurz) {
        if (c >= '0' && c <= '9') {
            c = '#';
        }
    }
    if (kurz.size() > kArtLaenge) {
        // Cut before a character, not inside one.
        kurz = kurz.substr(0, zeichensatz::zeichengrenze(kurz, kArtLaenge)) + "...";
    }
    return kurz;
}

ui::Answer SoakPlattform::messageBox(const std::string& text, ui::Buttons buttons, const std::string& title)
{
    schritt();
    ++boxen[art(text)];
    const Box box{text, title, buttons};
    if (antwort_) {
        return antwort_(box);
    }
    return buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
}

std::string SoakPlattform::inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText)
{
    schritt();
    ++eingaben[art(prompt)];
    return eingabe_ ? eingabe_(prompt, defaultText) : std::string();
}

bool SoakPlattform::waitUntilHidden(QWidget& widget)
{
    if (ending()) {
        return false;
    }
    if (!widget.isVisible()) {
        return true;
    }
    ++waits;
    schritt();
    if (warten_) {
        warten_(widget);
    }
    // A screen the callback left open is counted and hidden here, because the caller goes on as if
    // it were closed.
    if (!ending() && widget.isVisible()) {
        ++offeneWarten;
        widget.hide();
    }
    return !ending();
}

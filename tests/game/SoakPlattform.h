#pragma once

#include "ui/ScriptedPlatform.h"

#include <functional>
#include <map>
#include <string>

// The scripted platform of the long scripted games: instead of a queue of exact answers, every
// message box, input box and wait goes to the scripted player, who answers by what the box says or
// plays the screen the game waits for. Boxes are counted by their text, and every call the game makes
// into the platform is one step of whatever runs, so that a loop that never ends is caught.
class SoakPlattform : public ui::ScriptedPlatform {
public:
    using Antwort = std::function<ui::Answer(const Box& box)>;
    using Eingabe = std::function<std::string(const std::string& prompt, const std::string& vorgabe)>;
    using Warten = std::function<void(QWidget& widget)>;
    using Schritt = std::function<void()>;

    void antwortenMit(Antwort a) { antwort_ = std::move(a); }
    void eingebenMit(Eingabe e) { eingabe_ = std::move(e); }
    void wartenMit(Warten w) { warten_ = std::move(w); }
    void schrittMit(Schritt s) { schritt_ = std::move(s); }

    ui::Answer messageBox(const std::string& text, ui::Buttons buttons, const std::string& title) override;
    void informationBox(const std::string& text, const std::string& title) override
    {
        messageBox(text, ui::Buttons::Ok, title);
    }
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
    bool waitUntilHidden(QWidget& widget) override;
    void pause(int milliseconds) override { schritt(); }
    void pumpPaints() override { schritt(); }
    void beep() override { schritt(); }
    void playSound(const std::string& fileName, bool synchronous) override { schritt(); }
    void showHelp(const std::string& file) override { schritt(); }
    // The music devices keep their state but no record of their commands, which would grow with every
    // screen the game shows.
    ui::MediaDevice& music(int device) override { return device == ui::kMusikKampf ? kampfmusik_ : hintergrundmusik_; }

    // The boxes shown, by their text with the numbers left out, and the input boxes by their prompt.
    std::map<std::string, int> boxen;
    std::map<std::string, int> eingaben;
    // Waits that ended with the screen still shown: the script did not play it to its end.
    int offeneWarten = 0;

    // A box's text as it is counted: the first line, shortened, with every digit as '#'.
    static std::string art(const std::string& text);

private:
    class Musik : public ui::MediaDevice {
    public:
        void setFileName(const std::string& fileName) override { datei_ = fileName; }
        std::string fileName() const override { return datei_; }
        void command(const std::string& command) override;
        bool reachedEnd() const override { return false; }
        bool isPlaying() const override { return spielt_; }

    private:
        std::string datei_;
        bool spielt_ = false;
    };

    void schritt()
    {
        if (schritt_) {
            schritt_();
        }
    }

    Antwort antwort_;
    Eingabe eingabe_;
    Warten warten_;
    Schritt schritt_;
    Musik hintergrundmusik_;
    Musik kampfmusik_;
};

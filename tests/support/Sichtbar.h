#pragma once

#include "ui/Text.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include <string>
#include <vector>

// What the player sees at this moment, for the tests that make sure no screen shows another company's
// data: the texts of every visible window.

// Every text that a visible window shows: captions, labels and logs.
inline std::vector<std::string> sichtbareTexte()
{
    std::vector<std::string> texte;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (!fenster->isVisible()) {
            continue;
        }
        texte.push_back(ui::ss(fenster->windowTitle()));
        for (QLabel* label : fenster->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                texte.push_back(ui::ss(label->text()));
            }
        }
        for (QPlainTextEdit* text : fenster->findChildren<QPlainTextEdit*>()) {
            if (text->isVisible()) {
                texte.push_back(ui::ss(text->toPlainText()));
            }
        }
    }
    return texte;
}

// Whether one of the texts holds `was`.
inline bool zeigt(const std::vector<std::string>& texte, const std::string& was)
{
    for (const std::string& text : texte) {
        if (text.find(was) != std::string::npos) {
            return true;
        }
    }
    return false;
}

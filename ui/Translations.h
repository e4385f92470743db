#pragma once

class QCoreApplication;

namespace ui {
// Makes the program run in the German locale, so that the file dialogs' dates, sizes and file types
// read German, and installs Qt's German translations, so that standard buttons read "Ja", "Nein",
// "Abbrechen". Returns false when the translations are not installed on this machine.
bool installGermanTranslations(QCoreApplication& application);
} // namespace ui

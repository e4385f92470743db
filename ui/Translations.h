#pragma once

class QCoreApplication;

namespace ui {
// Installs Qt's German translations, so that standard buttons read "Ja", "Nein", "Abbrechen".
// Returns false when they are not installed on this machine.
bool installGermanTranslations(QCoreApplication& application);
} // namespace ui

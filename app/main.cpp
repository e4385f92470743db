#include "app/App.h"
#include "ui/QtPlatform.h"

#include "ui/Translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvaran 2400"));
    // The game speaks German: Qt's standard buttons read "Ja", "Nein", "Abbrechen".
    ui::installGermanTranslations(application);
    QApplication::setQuitOnLastWindowClosed(false);

    App app(std::make_unique<ui::QtPlatform>());
    app.run();
    return QApplication::exec();
}

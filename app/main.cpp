#include "app/App.h"
#include "assets/AssetsInit.h"
#include "ui/QtPlatform.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The name of the user's data folder (~/.local/share/selvaran) and of the desktop entry.
    QApplication::setApplicationName(QStringLiteral("selvaran"));
    QApplication::setDesktopFileName(QStringLiteral("selvaran"));
    // The game speaks German: it runs in the German locale, and Qt's standard buttons read "Ja", "Nein",
    // "Abbrechen".
    ui::installGermanTranslations(application);
    QApplication::setQuitOnLastWindowClosed(false);

    // The desktop's icon of the game when it is installed, else the interceptor's picture.
    assets::initResources();
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("selvaran"), QIcon(QStringLiteral(":/bilder/einheit_1.svg"))));

    App app(std::make_unique<ui::QtPlatform>());
    app.run();
    return QApplication::exec();
}

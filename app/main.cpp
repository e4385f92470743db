#include "app/App.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvaran 2400"));
    // The game speaks German: Qt's standard buttons read "Ja", "Nein", "Abbrechen".
    QTranslator qtbase;
    if (qtbase.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtbase);
    }
    QApplication::setQuitOnLastWindowClosed(false);

    App app(std::make_unique<ui::QtPlatform>());
    app.run();
    return QApplication::exec();
}

/*
 * Locates the files to read by probing candidate folders for one marker file, and the folder to
 * write by asking Qt. Nothing is cached: each call looks at the disk again.
 */
#include "ui/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ui {

namespace {

// A file that every complete set of the game's files holds.
constexpr const char* kKennDatei = "selvaran.hlp";
constexpr const char* kInstallOrdner = "../share/selvaran";

bool haeltSpieldateien(const QDir& ordner) { return QFileInfo(ordner, QString::fromUtf8(kKennDatei)).isFile(); }

} // namespace

QString gameFilesFolder(const QString& programFolder)
{
    const QDir neben(programFolder);
    if (haeltSpieldateien(neben)) {
        return neben.absolutePath();
    }
    const QDir installiert(neben.absoluteFilePath(QString::fromUtf8(kInstallOrdner)));
    if (haeltSpieldateien(installiert)) {
        // Folds the ".." away: for /opt/bin the result reads /opt/share/selvaran.
        return QDir::cleanPath(installiert.absolutePath());
    }
    // Reached without the marker in either place, so the result is no proof that the files exist.
    return neben.absolutePath();
}

QString gameFilesFolder() { return gameFilesFolder(QCoreApplication::applicationDirPath()); }

QString userDataFolder()
{
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (ordner.isEmpty()) {
        ordner = QDir::homePath();
    }
    QDir().mkpath(ordner);
    return ordner;
}

} // namespace ui

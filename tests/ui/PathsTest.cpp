/*
 * Checks which folder is taken for the game's files, given the program's folder, and where the
 * user data goes. The lookup tests build small trees of bin and share/selvaran in a temporary
 * folder that is removed with the test, so no installed copy is needed.
 */
#include "ui/Paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void anlegen(const QString& pfad)
{
    // Opening a file for writing creates no folders, so the missing parents come first.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile datei(pfad);
    // ASSERT_TRUE returns from this helper alone, which is why it must return void.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
}

TEST(Paths, TheBuildTreeKeepsTheFilesBesideTheProgram)
{
    QTemporaryDir wurzel;
    anlegen(wurzel.filePath(QStringLiteral("bin/selvaran.hlp")));
    // A stray installed copy above does not win over the files beside the program.
    anlegen(wurzel.filePath(QStringLiteral("share/selvaran/selvaran.hlp")));
    EXPECT_EQ(ui::gameFilesFolder(wurzel.filePath(QStringLiteral("bin"))), QDir(wurzel.filePath(QStringLiteral("bin"))).absolutePath());
}

TEST(Paths, AnInstalledProgramFindsItsFilesUnderShare)
{
    QTemporaryDir wurzel;
    // With bin left empty, the lookup has to go on to share/selvaran next to it.
    QDir().mkpath(wurzel.filePath(QStringLiteral("bin")));
    anlegen(wurzel.filePath(QStringLiteral("share/selvaran/selvaran.hlp")));
    EXPECT_EQ(ui::gameFilesFolder(wurzel.filePath(QStringLiteral("bin"))),
              QDir::cleanPath(wurzel.filePath(QStringLiteral("share/selvaran"))));
}

TEST(Paths, WithoutFilesAnywhereTheProgramFolderStands)
{
    QTemporaryDir wurzel;
    QDir().mkpath(wurzel.filePath(QStringLiteral("bin")));
    EXPECT_EQ(ui::gameFilesFolder(wurzel.filePath(QStringLiteral("bin"))), QDir(wurzel.filePath(QStringLiteral("bin"))).absolutePath());
}

TEST(Paths, TheUserDataFolderLiesInTheDataHomeAndIsCreated)
{
    QTemporaryDir daten;
    const QByteArray vorher = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", daten.path().toUtf8());
    const QString ordner = ui::userDataFolder();
    // A null value means the variable was unset, unlike one set to empty. It is put back before
    // the checks, so later tests see the old environment.
    if (vorher.isNull()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", vorher);
    }
    EXPECT_TRUE(ordner.startsWith(daten.path())) << ordner.toStdString();
    EXPECT_TRUE(QDir(ordner).exists());
}

} // namespace

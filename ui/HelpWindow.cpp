#include "ui/HelpWindow.h"

#include "ui/KeyboardOwner.h"
#include "ui/Paths.h"
#include "ui/Platform.h"
#include "ui/Style.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace ui {

namespace {

// The window's size, and the colours of the links and headings on the dark page.
constexpr int kBreite = 720;
constexpr int kHoehe = 600;
constexpr const char* kSeitenStil = "a[href] { color: #8fc8ff; } h1, h2, h3 { color: #ffd97a; }";
constexpr int kRand = 8;

} // namespace

QUrl helpAddress(const std::string& file)
{
    const std::size_t raute = file.find('#');
    const QFileInfo info(QDir(gameFilesFolder()), QString::fromStdString(file.substr(0, raute)));
    if (!info.isFile()) {
        return {};
    }
    QUrl adresse = QUrl::fromLocalFile(info.absoluteFilePath());
    if (raute != std::string::npos) {
        adresse.setFragment(QString::fromStdString(file.substr(raute + 1)));
    }
    return adresse;
}

HelpWindow::HelpWindow()
{
    setWindowTitle(QString::fromUtf8(kAppTitle) + QStringLiteral(" - Hilfe"));
    // A page in the screens' colours: light type on the dark field, links and headings lit.
    applyDialogLook(*this);
    page_ = new QTextBrowser(this);
    page_->setOpenExternalLinks(false);
    page_->document()->setDefaultStyleSheet(QString::fromUtf8(kSeitenStil));
    close_ = new QPushButton(QStringLiteral("Schließen"), this);
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(close_);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(kRand, kRand, kRand, kRand);
    spalte->addWidget(page_);
    spalte->addLayout(unten);
    resize(kBreite, kHoehe);
}

void HelpWindow::open(const QUrl& address, KeyboardOwner& keyboard)
{
    // Asked again while it shows, it stands over the window shown last before it.
    QWidget* opener = keyboard.front(this);
    QRect ueber;
    if (opener != nullptr) {
        ueber = opener->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        ueber = screen->availableGeometry();
    }
    page_->setSearchPaths({QFileInfo(address.toLocalFile()).absolutePath()});
    page_->setSource(address, QTextDocument::HtmlResource);
    if (!ueber.isEmpty()) {
        move(ueber.center() - QPoint(width() / 2, height() / 2));
    }
    keyboard.opensOver(*this, opener);
    keyboard.show(*this);
    // The page takes the keys: the arrows and the page keys scroll it, Tab walks its links.
    page_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ui

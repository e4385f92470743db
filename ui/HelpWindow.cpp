#include "ui/HelpWindow.h"

#include "ui/Platform.h"
#include "ui/Style.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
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

void HelpWindow::open(const QUrl& address, QWidget* opener)
{
    // Asked again from the help itself, it keeps the window it was first opened from.
    if (opener != this) {
        opener_ = opener != nullptr && opener->isVisible() ? opener : nullptr;
    }
    QRect ueber;
    if (opener_ != nullptr && opener_->isVisible()) {
        ueber = opener_->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        ueber = screen->availableGeometry();
    }
    page_->setSearchPaths({QFileInfo(address.toLocalFile()).absolutePath()});
    page_->setSource(address, QTextDocument::HtmlResource);
    if (!ueber.isEmpty()) {
        move(ueber.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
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

void HelpWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The help closed (a minimise hides it only for the window system): the window it was opened from
    // takes the keyboard back, rather than whatever window the window system would choose.
    if (!event->spontaneous() && opener_ != nullptr && opener_->isVisible()) {
        opener_->raise();
        opener_->activateWindow();
    }
}

} // namespace ui

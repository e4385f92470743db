#include "ui/Style.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPalette>
#include <QTreeView>

namespace ui {

namespace {

// The readable type of message boxes and dialogs, in points.
constexpr int kDialogPunkte = 12;
// A file dialog opens this large, so that names, sizes and dates show whole.
constexpr int kDateiDialogBreite = 880;
constexpr int kDateiDialogHoehe = 560;

const QColor kFeld(24, 30, 48);
const QColor kKnopf(44, 60, 110);
const QColor kAuswahl(70, 92, 160);
const QColor kGedimmt(120, 128, 150);
const QColor kRahmen(80, 96, 144);

// The columns of a file dialog's detail view.
constexpr int kGroesseSpalte = 1;
constexpr int kDatumSpalte = 3;

// The file list of a file dialog with its sizes and dates written the German way: the file model
// writes them in the locale of the desktop session, whatever language the program speaks.
class DeutscheDateiliste : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (dateien != nullptr && role == Qt::DisplayRole && index.isValid()) {
            const QModelIndex quelle = mapToSource(index);
            const QLocale deutsch(QLocale::German, QLocale::Germany);
            if (index.column() == kDatumSpalte) {
                return deutsch.toString(dateien->lastModified(quelle), QLocale::ShortFormat);
            }
            if (index.column() == kGroesseSpalte && !dateien->isDir(quelle)) {
                return deutsch.formattedDataSize(dateien->size(quelle));
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

QString buttonStyle()
{
    return QStringLiteral("QPushButton { color: #f0f2ff; background: rgba(44, 60, 110, 235); "
                          "border: 1px solid rgba(150, 175, 240, 150); padding: 4px 12px; font-weight: bold; } "
                          "QPushButton:hover { background: rgba(70, 92, 160, 240); } "
                          "QPushButton:pressed { background: rgba(30, 40, 80, 240); } "
                          "QPushButton:disabled { color: #7880a0; }");
}

QString markStyle()
{
    return QStringLiteral(
        "QRadioButton::indicator, QCheckBox::indicator { width: 14px; height: 14px; padding: 2px; "
        "border: 2px solid #8fa6e8; background: #0a1020; } "
        "QRadioButton::indicator { border-radius: 10px; } "
        "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, "
        "fy: 0.5, stop: 0 #ffd97a, stop: 0.55 #ffd97a, stop: 0.65 #0a1020, stop: 1 #0a1020); } "
        "QCheckBox::indicator:checked { background: #ffd97a; background-clip: content; } "
        "QRadioButton::indicator:hover, QCheckBox::indicator:hover { border-color: #ffd97a; }");
}

QString boxStyle()
{
    return QStringLiteral("background: %1; color: %2; border: 1px solid %3;")
        .arg(kFeld.name(), kText.name(), kRahmen.name());
}

void applyDialogLook(QWidget& dialog)
{
    QPalette pal = dialog.palette();
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool aus = gruppe == QPalette::Disabled;
        pal.setColor(gruppe, QPalette::Window, kBackground);
        pal.setColor(gruppe, QPalette::WindowText, aus ? kGedimmt : kText);
        pal.setColor(gruppe, QPalette::Base, kFeld);
        pal.setColor(gruppe, QPalette::AlternateBase, kBackground);
        pal.setColor(gruppe, QPalette::Text, aus ? kGedimmt : kText);
        pal.setColor(gruppe, QPalette::PlaceholderText, kGedimmt);
        pal.setColor(gruppe, QPalette::Button, kKnopf);
        pal.setColor(gruppe, QPalette::ButtonText, aus ? kGedimmt : kText);
        pal.setColor(gruppe, QPalette::Highlight, kAuswahl);
        pal.setColor(gruppe, QPalette::HighlightedText, Qt::white);
        pal.setColor(gruppe, QPalette::ToolTipBase, kFeld);
        pal.setColor(gruppe, QPalette::ToolTipText, kText);
        pal.setColor(gruppe, QPalette::Light, kAuswahl);
        pal.setColor(gruppe, QPalette::Midlight, kKnopf);
        pal.setColor(gruppe, QPalette::Mid, kFeld);
        pal.setColor(gruppe, QPalette::Dark, kBackground);
        pal.setColor(gruppe, QPalette::Shadow, Qt::black);
    }
    dialog.setPalette(pal);
    // The dialogs' own views and fields draw from a style sheet once one is set; they get the same
    // colours there.
    dialog.setStyleSheet(
        QStringLiteral("QWidget { background: #0e121e; color: #e4e8f0; } "
                       "QAbstractItemView, QLineEdit, QComboBox, QTextEdit { background: #181e30; color: #e4e8f0; "
                       "border: 1px solid #506090; selection-background-color: #465ca0; selection-color: white; } "
                       "QHeaderView::section { background: #1d2740; color: #e4e8f0; padding: 3px 6px; "
                       "border: 1px solid #33405f; } "
                       "QToolButton { background: transparent; border: none; } ") +
        buttonStyle());
    QFont font = dialog.font();
    font.setPointSize(kDialogPunkte);
    dialog.setFont(font);

    if (auto* dateien = qobject_cast<QFileDialog*>(&dialog)) {
        // The dialog owns the list it is given.
        dateien->setProxyModel(new DeutscheDateiliste(dateien));
        dateien->setViewMode(QFileDialog::Detail);
        dateien->resize(kDateiDialogBreite, kDateiDialogHoehe);
        // The name takes the room that is left; size, kind and date are as wide as what they show.
        for (QTreeView* liste : dateien->findChildren<QTreeView*>()) {
            QHeaderView* kopf = liste->header();
            kopf->setStretchLastSection(false);
            kopf->setMinimumSectionSize(60);
            for (int spalte = 0; spalte < kopf->count(); ++spalte) {
                kopf->setSectionResizeMode(spalte, spalte == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
            }
        }
    }
}

} // namespace ui

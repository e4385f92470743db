#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// The look the game's screens share.
namespace ui {

// The dark background and the light text of the screens.
inline const QColor kBackground(14, 18, 30);
inline const QColor kText(228, 232, 240);

// Sets a control's type to `points` points, bold or not, in its own family.
inline void setFontSize(QWidget* widget, int points, bool bold = false)
{
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(bold);
    widget->setFont(font);
}

// The style sheet of a push button on a screen: light bold type on the dark blue of the screens.
QString buttonStyle();

// The style sheet of a framed box of text on a screen (a heading, a key hint): light type on a dark
// field inside a single-line border.
QString boxStyle();

// The style sheet of check boxes and option buttons on a dark screen: a dark field with a light rim,
// and a yellow core when marked.
QString markStyle();

// Gives a message box, input box, file dialog or the help window the screens' dark palette and a
// readable type; a file dialog also opens in its detail view, large enough that its columns show whole,
// with its dates and sizes written the German way.
void applyDialogLook(QWidget& dialog);

} // namespace ui

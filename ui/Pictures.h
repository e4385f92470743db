#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// The picture catalogue. Pictures are built-in resources under ":/bilder/" named without their
// ending (SVG preferred, PNG and JPEG accepted). Unit pictures are numbered by unit type code:
// "einheit_<n>" faces right, and picture n + 1 is generated as its mirror, except for the shot (39),
// the explosion (40) and the cargo container (43), which have none.
class Pictures {
public:
    Pictures();

    // True when a picture of that name is built in.
    bool has(const QString& name) const;
    // The picture at the given size (its own size when size is empty); a null pixmap when missing.
    QPixmap get(const QString& name, QSize size = {});
    // The unit picture by unit type code, mirrored where the code is a generated mirror.
    QPixmap unit(int code, QSize size = {});

    static QString unitName(int code) { return QStringLiteral("einheit_%1").arg(code); }
    static bool hasOwnMirror(int code) { return code != 39 && code != 40 && code != 43; }

private:
    QString resourcePath(const QString& name) const;
    QPixmap render(const QString& path, QSize size) const;

    QHash<QString, QPixmap> cache_;
};

} // namespace ui

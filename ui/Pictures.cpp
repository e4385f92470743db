/*
 * Turns picture names into pixmaps: a name is looked up among the built-in resources, drawn or
 * loaded at the wanted size, and kept in one cache for plain and mirrored pictures. Entries stay
 * as long as the object, one for each name and size asked for.
 */
#include "ui/Pictures.h"

#include "assets/AssetsInit.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

Pictures::Pictures() { assets::initResources(); }

QString Pictures::resourcePath(const QString& name) const
{
    for (const char* ending : {".svg", ".png", ".jpg", ".gif"}) {
        QString path = QStringLiteral(":/bilder/") + name + QLatin1String(ending);
        if (QFile::exists(path)) {
            return path;
        }
    }
    return {};
}

bool Pictures::has(const QString& name) const { return !resourcePath(name).isEmpty(); }

QPixmap Pictures::render(const QString& path, QSize size) const
{
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) {
            return {};
        }
        // An SVG is drawn directly at the target size instead of being scaled afterwards, and
        // fills it whatever its own proportions.
        QSize target = size.isEmpty() ? renderer.defaultSize() : size;
        QImage image(target, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        return QPixmap::fromImage(image);
    }
    QPixmap pixmap(path);
    if (!size.isEmpty() && !pixmap.isNull() && pixmap.size() != size) {
        pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return pixmap;
}

QPixmap Pictures::get(const QString& name, QSize size)
{
    // A default QSize is -1 by -1, so a picture asked for without a size is kept under
    // "name@-1x-1".
    const QString key = name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
    auto found = cache_.constFind(key);
    if (found != cache_.constEnd()) {
        return *found;
    }
    QPixmap pixmap;
    const QString path = resourcePath(name);
    if (!path.isEmpty()) {
        pixmap = render(path, size);
    }
    // A missing picture is kept too, as a null pixmap, so the next request ends at the cache.
    cache_.insert(key, pixmap);
    return pixmap;
}

QPixmap Pictures::unit(int code, QSize size)
{
    if (has(unitName(code))) {
        return get(unitName(code), size);
    }
    // The code before decides: 8 mirrors 7 when that picture is built in, but 44 stays null
    // because 43 has no mirror.
    if (code > 1 && hasOwnMirror(code - 1) && has(unitName(code - 1))) {
        const QString key = QStringLiteral("mirror_%1@%2x%3").arg(code).arg(size.width()).arg(size.height());
        auto found = cache_.constFind(key);
        if (found != cache_.constEnd()) {
            return *found;
        }
        QPixmap original = get(unitName(code - 1), size);
        QPixmap mirrored = QPixmap::fromImage(original.toImage().mirrored(true, false));
        cache_.insert(key, mirrored);
        return mirrored;
    }
    return {};
}

} // namespace ui

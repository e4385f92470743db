#pragma once

#include <QString>
#include <string>

// Conversions between the game's UTF-8 texts and Qt's strings.
namespace ui {

inline QString qs(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// The game joins lines with CR LF; Qt's widgets want a plain line feed.
inline QString lines(const std::string& text)
{
    QString q = qs(text);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return q;
}

} // namespace ui

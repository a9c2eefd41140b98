#include "widgets/themeStyle.h"

#include <QFont>
#include <QStringList>

#include "widgets/CbNotice.h"

namespace themeStyle {

QColor color(const QString& text, int alpha)
{
    const QStringList parts = text.split(',');
    auto part = [&](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    return QColor(part(0), part(1), part(2), alpha);
}

QString css(const QString& text)
{
    return QString(text.count(',') == 3 ? "rgba(%1)" : "rgb(%1)").arg(text);
}

QString cssUrl(const QString& path)
{
    QString quoted = path;
    quoted.replace('"', "\\\"");
    return QString("url(\"%1\")").arg(quoted);
}

void styleNotice(CbNotice* notice, const themeColorInfo& theme)
{
    if (!notice) return;
    notice->setBackgroundColor(color(theme.AllBgColor, 200));
    notice->setTextColor(color(theme.TextCheckedColor, 255));
    QFont font(theme.TextFont);
    font.setPixelSize(14);
    notice->setTextFont(font);
}

}  // namespace themeStyle

// Renders the program's images from their SVG sources.
//
//   quorin_svgrender <svg dir> <qrc file> <program dir> <list file>...
//
// Every line of a list file names one image:
//
//   <svg source>  <target>  <width>x<height>  [token=value ...]
//
// <svg source> is relative to <svg dir>. A target that starts with ":/" is a compiled-in resource:
// the picture is written beside <qrc file> under its resource path and listed in <qrc file>. Any
// other target is a file that the program reads from its own directory: it is written below
// <program dir> as given.
// The extension of the target chooses the format (png or ico). Every "{token}" in the SVG text is
// replaced by the value given on the line, so one drawing serves both the normal ("Def") and the
// highlighted ("Sel") state. A token left without a value, an SVG that does not parse and a picture
// without a single visible pixel are errors: the build stops instead of shipping a blank image.
// Blank lines and lines starting with '#' are ignored.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <map>

namespace {

struct Job {
    QString listFile;
    int line = 0;
    QString source;
    QString target;
    QSize size;
    std::map<QString, QString> tokens;
};

void fail(const Job& job, const QString& why)
{
    std::fprintf(stderr, "%s:%d: %s\n", qPrintable(job.listFile), job.line, qPrintable(why));
}

bool parseLine(const QString& text, Job& job)
{
    const QStringList parts = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    if (parts.size() < 3) {
        fail(job, "expected: <svg source> <target> <width>x<height> [token=value ...]");
        return false;
    }
    job.source = parts[0];
    job.target = parts[1];
    const QStringList wh = parts[2].split('x');
    bool okW = false, okH = false;
    if (wh.size() == 2) job.size = QSize(wh[0].toInt(&okW), wh[1].toInt(&okH));
    if (!okW || !okH || job.size.width() <= 0 || job.size.height() <= 0) {
        fail(job, "bad size " + parts[2]);
        return false;
    }
    for (int i = 3; i < parts.size(); ++i) {
        const int eq = parts[i].indexOf('=');
        if (eq <= 0) {
            fail(job, "bad token " + parts[i]);
            return false;
        }
        job.tokens[parts[i].left(eq)] = parts[i].mid(eq + 1);
    }
    return true;
}

bool render(const Job& job, const QString& svgDir, const QString& outPath)
{
    QFile src(QDir(svgDir).filePath(job.source));
    if (!src.open(QIODevice::ReadOnly)) {
        fail(job, "cannot read " + src.fileName());
        return false;
    }
    QString svg = QString::fromUtf8(src.readAll());
    for (const auto& [key, value] : job.tokens) svg.replace("{" + key + "}", value);
    const QRegularExpressionMatch left = QRegularExpression("\\{[A-Za-z_][A-Za-z0-9_]*\\}").match(svg);
    if (left.hasMatch()) {
        fail(job, "no value for " + left.captured(0) + " in " + job.source);
        return false;
    }

    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid()) {
        fail(job, "invalid SVG " + job.source);
        return false;
    }
    QImage image(job.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(job.size)));
    }
    bool visible = false;
    for (int y = 0; y < image.height() && !visible; ++y)
        for (int x = 0; x < image.width() && !visible; ++x) visible = qAlpha(image.pixel(x, y)) > 0;
    if (!visible) {
        fail(job, "rendered picture is blank: " + job.source);
        return false;
    }

    QDir().mkpath(QFileInfo(outPath).absolutePath());
    const QByteArray format = QFileInfo(outPath).suffix().toLower().toLatin1();
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly)) {
        fail(job, "cannot write " + outPath);
        return false;
    }
    QImageWriter writer(&out, format);
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)) || !out.commit()) {
        fail(job, "cannot encode " + outPath + ": " + writer.errorString());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Text in the drawings needs a font database, which needs a GUI application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The build needs no runtime directory; keep its absence out of the build log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& msg) {
        if (!msg.startsWith("QStandardPaths:")) std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: %s <svg dir> <qrc file> <program dir> <list file>...\n", argv[0]);
        return 2;
    }
    const QString svgDir = args[1];
    const QString qrcPath = args[2];
    const QDir qrcDir = QFileInfo(qrcPath).absoluteDir();
    const QDir programDir(args[3]);

    QStringList qrcEntries;
    std::map<QString, QString> seen;
    bool ok = true;
    for (int i = 4; i < args.size(); ++i) {
        QFile list(args[i]);
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[i]));
            return 1;
        }
        QTextStream in(&list);
        in.setCodec("UTF-8");
        Job job;
        job.listFile = args[i];
        while (!in.atEnd()) {
            const QString text = in.readLine().trimmed();
            ++job.line;
            if (text.isEmpty() || text.startsWith('#')) continue;
            Job one = job;
            if (!parseLine(text, one)) {
                ok = false;
                continue;
            }
            const auto dup = seen.find(one.target);
            if (dup != seen.end()) {
                fail(one, "target " + one.target + " already made by " + dup->second);
                ok = false;
                continue;
            }
            seen[one.target] = QString("%1:%2").arg(one.listFile).arg(one.line);

            QString outPath;
            if (one.target.startsWith(":/")) {
                outPath = qrcDir.filePath(one.target.mid(2));
                qrcEntries << QString("    <file alias=\"%1\">%2</file>")
                                  .arg(one.target.mid(2).toHtmlEscaped(),
                                       qrcDir.relativeFilePath(outPath).toHtmlEscaped());
            } else {
                outPath = programDir.filePath(one.target);
            }
            if (!render(one, svgDir, outPath)) ok = false;
        }
    }
    if (!ok) return 1;

    qrcEntries.sort();
    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    qrc += qrcEntries.join('\n').toUtf8();
    qrc += "\n</qresource>\n</RCC>\n";
    QFile old(qrcPath);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == qrc) return 0;  // keep rcc from rebuilding
    old.close();
    QSaveFile out(qrcPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(qrc) != qrc.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(qrcPath));
        return 1;
    }
    return 0;
}

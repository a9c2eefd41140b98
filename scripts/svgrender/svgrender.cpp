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
// The extension of the target chooses the format (png, ico or gif). Every "{token}" in the SVG text is
// replaced by the value given on the line, so one drawing serves both the normal ("Def") and the
// highlighted ("Sel") state. A token left without a value, an SVG that does not parse and a picture
// without a single visible pixel are errors: the build stops instead of shipping a blank image.
// Blank lines and lines starting with '#' are ignored.
//
// A gif target is an endless animation drawn from one SVG: the token frames=<n> gives the number of
// frames, delay=<centiseconds> the time each stays (default 8), and in frame i every "{rotation}"
// reads 360 * i / n (degrees). Pixels at least half opaque keep their colour, the others are
// transparent.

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
#include <QVector>

#include <cstdio>
#include <map>
#include <vector>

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

// The picture of one job, with extra token values; a null image after a reported failure.
QImage renderImage(const Job& job, const QString& svgDir, const std::map<QString, QString>& extra = {})
{
    QFile src(QDir(svgDir).filePath(job.source));
    if (!src.open(QIODevice::ReadOnly)) {
        fail(job, "cannot read " + src.fileName());
        return QImage();
    }
    QString svg = QString::fromUtf8(src.readAll());
    for (const auto& [key, value] : job.tokens) svg.replace("{" + key + "}", value);
    for (const auto& [key, value] : extra) svg.replace("{" + key + "}", value);
    const QRegularExpressionMatch left = QRegularExpression("\\{[A-Za-z_][A-Za-z0-9_]*\\}").match(svg);
    if (left.hasMatch()) {
        fail(job, "no value for " + left.captured(0) + " in " + job.source);
        return QImage();
    }

    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid()) {
        fail(job, "invalid SVG " + job.source);
        return QImage();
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
        return QImage();
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// ---- GIF ----------------------------------------------------------------------------------------

void putWord(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// LZW-compressed image data in sub-blocks, codes packed from the least significant bit.
QByteArray lzwBlocks(const std::vector<unsigned char>& pixels, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    QByteArray data;
    quint32 bits = 0;
    int bitCount = 0;
    auto emitCode = [&](int code, int size) {
        bits |= quint32(code) << bitCount;
        bitCount += size;
        while (bitCount >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    std::map<std::pair<int, unsigned char>, int> dictionary;
    int codeSize = minCodeSize + 1;
    int maxCode = endCode;
    emitCode(clearCode, codeSize);
    int current = -1;
    for (unsigned char pixel : pixels) {
        if (current < 0) {
            current = pixel;
            continue;
        }
        const auto found = dictionary.find({current, pixel});
        if (found != dictionary.end()) {
            current = found->second;
            continue;
        }
        emitCode(current, codeSize);
        dictionary[{current, pixel}] = ++maxCode;
        if (maxCode >= (1 << codeSize)) ++codeSize;
        if (maxCode == 4095) {
            emitCode(clearCode, codeSize);
            dictionary.clear();
            codeSize = minCodeSize + 1;
            maxCode = endCode;
        }
        current = pixel;
    }
    if (current >= 0) emitCode(current, codeSize);
    emitCode(endCode, codeSize);
    if (bitCount > 0) data.append(char(bits & 0xFF));

    QByteArray blocks;
    blocks.append(char(minCodeSize));
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        blocks.append(char(block.size()));
        blocks.append(block);
    }
    blocks.append('\0');
    return blocks;
}

// An endless GIF animation of the frames: one 256-entry palette, index 0 transparent.
QByteArray encodeGif(const QVector<QImage>& frames, int delayCentiseconds)
{
    // Fewer colour bits until the frames' opaque colours fit the 255 palette entries.
    int shift = 0;
    std::map<QRgb, int> index;
    for (;; ++shift) {
        index.clear();
        for (const QImage& frame : frames)
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x) {
                    const QRgb p = frame.pixel(x, y);
                    if (qAlpha(p) < 128) continue;
                    const QRgb key = qRgb(qRed(p) >> shift, qGreen(p) >> shift, qBlue(p) >> shift);
                    if (!index.count(key)) index.emplace(key, int(index.size()) + 1);
                }
        if (index.size() <= 255) break;
    }
    const QSize size = frames.first().size();
    QByteArray out("GIF89a");
    putWord(out, size.width());
    putWord(out, size.height());
    out.append(char(0xF7));  // global palette of 256 entries
    out.append('\0');        // background: the transparent entry
    out.append('\0');
    QByteArray palette(768, '\0');
    for (const auto& [key, i] : index) {
        palette[3 * i] = char(qRed(key) << shift);
        palette[3 * i + 1] = char(qGreen(key) << shift);
        palette[3 * i + 2] = char(qBlue(key) << shift);
    }
    out.append(palette);
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);  // loop for ever
    for (const QImage& frame : frames) {
        out.append("\x21\xF9\x04", 3);
        out.append(char(0x09));  // restore to background, transparent entry in use
        putWord(out, delayCentiseconds);
        out.append('\0');  // transparent entry
        out.append('\0');
        out.append(char(0x2C));
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, size.width());
        putWord(out, size.height());
        out.append('\0');
        std::vector<unsigned char> pixels;
        pixels.reserve(size_t(size.width() * size.height()));
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = frame.pixel(x, y);
                pixels.push_back(qAlpha(p) < 128
                                     ? 0
                                     : (unsigned char)index.at(
                                           qRgb(qRed(p) >> shift, qGreen(p) >> shift, qBlue(p) >> shift)));
            }
        out.append(lzwBlocks(pixels, 8));
    }
    out.append(char(0x3B));
    return out;
}

bool writeFile(const Job& job, const QString& outPath, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        fail(job, "cannot write " + outPath);
        return false;
    }
    return true;
}

bool renderGif(Job job, const QString& svgDir, const QString& outPath)
{
    bool okFrames = false, okDelay = true;
    const int frameCount = job.tokens.count("frames") ? job.tokens["frames"].toInt(&okFrames) : 0;
    const int delay = job.tokens.count("delay") ? job.tokens["delay"].toInt(&okDelay) : 8;
    if (!okFrames || frameCount < 1 || !okDelay || delay < 1) {
        fail(job, "a gif needs frames=<n> (and delay=<centiseconds> when given)");
        return false;
    }
    job.tokens.erase("frames");
    job.tokens.erase("delay");
    QVector<QImage> frames;
    for (int i = 0; i < frameCount; ++i) {
        const QImage frame =
            renderImage(job, svgDir, {{"rotation", QString::number(360.0 * i / frameCount)}});
        if (frame.isNull()) return false;
        frames << frame;
    }
    return writeFile(job, outPath, encodeGif(frames, delay));
}

bool render(const Job& job, const QString& svgDir, const QString& outPath)
{
    const QByteArray format = QFileInfo(outPath).suffix().toLower().toLatin1();
    if (format == "gif") return renderGif(job, svgDir, outPath);
    const QImage image = renderImage(job, svgDir);
    if (image.isNull()) return false;
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly)) {
        fail(job, "cannot write " + outPath);
        return false;
    }
    QImageWriter writer(&out, format);
    if (!writer.write(image) || !out.commit()) {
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

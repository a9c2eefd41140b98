/*
 * Shows the keyboard picture together with everything the window has behind it, flattened into one
 * cached pixmap. showPicture() chooses the file and drops what was made from the old one;
 * paintEvent() rebuilds the cache when cacheFits() finds that size, scale or position have
 * changed, and otherwise just copies it. legendMask() works apart from that cache, on its own
 * scaled copy, and extracts the print of one key for a lit cap to redraw.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"

#include <QEvent>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/DDataManager.h"
#include "ui_keyboardImageFrameItem.h"

keyboardImageFrameItem::keyboardImageFrameItem(QWidget* parent)
    : QWidget(parent), ui(new Ui::keyboardImageFrameItem)
{
    ui->setupUi(this);
    // The frame only holds the picture's place; this layer paints everything.
    ui->frame->setFrameShape(QFrame::NoFrame);
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{background: transparent; border: none;}"));
    // Qt then paints nothing beneath this widget, so paintEvent() has to cover its whole area.
    // That is why the cache includes the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

keyboardImageFrameItem::~keyboardImageFrameItem()
{
    delete ui;
}

// Modes 0 to 2 add a suffix and any other value gives the plain picture: mode 1 ends in _1.png,
// while -1 ends right after the model name.
QString keyboardImageFrameItem::picturePath(const QString& model, int mode)
{
    const QString suffix = (mode >= 0 && mode <= 2) ? "_" + QString::number(mode) : QString();
    return DDataManager::getAppDirPath() + "/images/hidImages/Keyboard_" + model + suffix + ".png";
}

void keyboardImageFrameItem::loadImage(hidStuInfo info)
{
    // strnlen() stops at the end of the array, so a name that fills it without a terminating NUL
    // is still read within bounds.
    m_modelName = QString::fromLocal8Bit(info.modelName,
                                         static_cast<int>(strnlen(info.modelName, sizeof info.modelName)));
    showPicture(-1);
}

void keyboardImageFrameItem::setPictureVariant(int mode)
{
    showPicture(mode);
}

void keyboardImageFrameItem::setFrameSize(int width, int height)
{
    ui->frame->setFixedSize(width, height);
}

void keyboardImageFrameItem::showPicture(int mode)
{
    const QString picture = picturePath(m_modelName, mode);
    // An unreadable picture is not skipped here, so asking for it again checks the file again.
    if (picture == m_picture && m_hasPicture) return;
    m_picture = picture;
    m_hasPicture = QImageReader(m_picture).canRead();
    m_scaled = QImage();
    invalidateCache();
}

QImage keyboardImageFrameItem::readPicture() const
{
    return QImage(m_picture);
}

// cap is in the coordinates of area, which holds the picture inside a 10 px margin: an area of
// 1000 x 400 means a picture of 980 x 380. The result is a null image when there is no picture or
// the inset cap lies outside it.
QImage keyboardImageFrameItem::legendMask(const QRect& cap, const QSize& area)
{
    if (!m_hasPicture) return QImage();
    const QRect picture(QPoint(10, 10), area - QSize(20, 20));
    if (picture.isEmpty()) return QImage();
    // Comparing sizes is enough, since showPicture() clears the copy whenever the file changes.
    if (m_scaled.size() != picture.size())
        m_scaled = readPicture()
                       .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    const QRect inner = cap.adjusted(kLegendInset, kLegendInset, -kLegendInset, -kLegendInset)
                            .translated(-picture.topLeft())
                            .intersected(m_scaled.rect());
    if (inner.isEmpty()) return QImage();
    // The cap's own grey is the median brightness of its rectangle; the print is what clearly
    // differs from it.
    std::vector<int> greys;
    greys.reserve(static_cast<size_t>(inner.width() * inner.height()));
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) greys.push_back(qGray(m_scaled.pixel(x, y)));
    // Finds the median without a full sort. It is the cap's grey as long as the print covers less
    // than half of the rectangle.
    std::nth_element(greys.begin(), greys.begin() + static_cast<long>(greys.size() / 2), greys.end());
    const int capGrey = greys[greys.size() / 2];
    QImage mask(inner.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x) {
            // Lighter and darker print count alike. With a cap grey of 60, a pixel of 75 stays at
            // 0, one of 100 gives (40 - 20) * 4 = 80, and a difference of 84 or more gives 255.
            const int depth =
                std::abs(capGrey - qGray(m_scaled.pixel(inner.left() + x, inner.top() + y))) - 20;
            const int a = std::max(0, std::min(255, depth * 4));
            // The format is premultiplied, so white at alpha a has a in all four channels.
            mask.setPixel(x, y, qRgba(a, a, a, a));
        }
    return mask;
}

// For changes that cacheFits() cannot detect, such as another picture or style.
void keyboardImageFrameItem::invalidateCache()
{
    m_cache = QPixmap();
    update();
}

void keyboardImageFrameItem::changeEvent(QEvent* event)
{
    // A new style sheet or palette here or above may change what lies behind the picture.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) invalidateCache();
    QWidget::changeEvent(event);
}

// Position and window size count because the cache holds the part of the background that lies
// behind this widget. The pixel size must be computed as in buildCache(), with the same rounding:
// 101 px at a ratio of 1.25 is 126 in both.
bool keyboardImageFrameItem::cacheFits() const
{
    return !m_cache.isNull() && m_cache.size() == size() * m_cache.devicePixelRatio() &&
           qFuzzyCompare(m_cache.devicePixelRatio(), devicePixelRatioF()) &&
           m_cacheOrigin == mapTo(window(), QPoint(0, 0)) && m_cacheWindowSize == window()->size();
}

void keyboardImageFrameItem::buildCache()
{
    const qreal dpr = devicePixelRatioF();
    m_cache = QPixmap(size() * dpr);
    m_cache.setDevicePixelRatio(dpr);
    m_cache.fill(Qt::transparent);
    m_cacheOrigin = mapTo(window(), QPoint(0, 0));
    m_cacheWindowSize = window()->size();
    ++m_cacheBuilds;

    QPainter p(&m_cache);
    // What the window shows behind the layer: every widget above it, from the window down, each
    // painted alone (its background, style sheet and paintEvent) in the layer's rectangle.
    QList<QWidget*> behind;
    // Prepending puts the window first, so that each inner widget is painted over the ones
    // containing it.
    for (QWidget* w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) behind.prepend(w);
    for (QWidget* w : behind) {
        const QRegion source(QRect(mapTo(w, QPoint(0, 0)), size()));
        // Leaving out DrawChildren keeps siblings and this widget itself out of the cache. Only
        // the window gets DrawWindowBackground; on an inner widget it could cover what was painted
        // before it.
        w->render(
            &p, QPoint(0, 0), source,
            w->isWindow() ? QWidget::RenderFlags(QWidget::DrawWindowBackground) : QWidget::RenderFlags());
    }
    if (m_hasPicture) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(ui->frame->geometry(), QPixmap::fromImage(readPicture()));
    }
}

void keyboardImageFrameItem::paintEvent(QPaintEvent* event)
{
    if (!cacheFits()) buildCache();
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawPixmap(0, 0, m_cache);
}

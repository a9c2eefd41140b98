// The bottom layer of the keyboard view: the picture of the selected model, read from
// <program directory>/images/hidImages/Keyboard_<model>[_0|_1|_2].png, stretched over its frame 10 px
// in from the layer's edges (the same 10 px the key layer adds to every key position).
//
// The layer is opaque: it paints one cached picture made of what the window shows behind it and
// the keyboard picture on top. The key caps above it are partly transparent; because this layer
// covers them, a cap's repaint stops here instead of repainting the main window under it. The
// cache is built again when the layer's size, its place in the window or the window's size
// changes, when the picture or the style changes, and on invalidateCache().
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include "devicelib/sdk_types.h"

namespace Ui {
class keyboardImageFrameItem;
}

class keyboardImageFrameItem : public QWidget {
    Q_OBJECT

public:
    explicit keyboardImageFrameItem(QWidget* parent = nullptr);
    ~keyboardImageFrameItem() override;

    // Keeps the model name and shows the plain picture.
    void loadImage(hidStuInfo info);
    // Shows the variant of a working mode (0, 1, 2); any other mode shows the plain picture.
    void setPictureVariant(int mode);
    void setFrameSize(int width, int height);

    // The picture file for a model and mode.
    static QString picturePath(const QString& model, int mode);
    // The file shown now (empty before loadImage).
    QString currentPicture() const { return m_picture; }

    // The print (the legend) of the picture inside a key cap's rectangle `cap`, as white with
    // the print's strength as alpha, for a view of size `area` (the picture 10 px in from its
    // edges); the image starts kLegendInset px in from the cap's corner. Null without a picture.
    static constexpr int kLegendInset = 3;
    QImage legendMask(const QRect& cap, const QSize& area);
    // Frees the scaled copy of the picture that legendMask keeps between the caps of one pass.
    void endLegendPass() { m_scaled = QImage(); }

    // Drops the cached picture (the window behind changed, e.g. its theme) and repaints.
    void invalidateCache();
    // How many times the cached picture was built.
    int cacheBuilds() const { return m_cacheBuilds; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showPicture(int mode);
    bool cacheFits() const;
    void buildCache();

    Ui::keyboardImageFrameItem* ui = nullptr;
    QString m_modelName;
    QString m_picture;
    // The picture is read from its file when the cache or the legends are built, not kept: it is
    // drawn only into the cache. (QPixmap's file constructor would also keep it in the pixmap cache.)
    QImage readPicture() const;
    bool m_hasPicture = false;  // m_picture can be read
    QPixmap m_cache;            // background and picture, the layer's size
    QImage m_scaled;            // the picture at the size legendMask asks for, during one pass over the caps
    QPoint m_cacheOrigin;
    QSize m_cacheWindowSize;
    int m_cacheBuilds = 0;
};

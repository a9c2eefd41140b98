// The bottom layer of the keyboard view: the picture of the selected model, read from
// <program directory>/images/hidImages/Keyboard_<model>[_0|_1|_2].png, stretched over its frame 10 px
// in from the layer's edges (the same 10 px the key layer adds to every key position).
#pragma once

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

private:
    void showPicture(int mode);

    Ui::keyboardImageFrameItem* ui = nullptr;
    QString m_modelName;
    QString m_picture;
};

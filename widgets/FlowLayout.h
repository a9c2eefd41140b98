#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its items left to right at their size hints and wraps them into further rows when the
// width runs out. A negative spacing takes the style's spacing.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    int horizontalGap() const;
    int verticalGap() const;

private:
    int arrangeItems(const QRect& rect, bool testOnly) const;
    int styleSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem*> m_itemList;
    int m_hSpace = -1;
    int m_vSpace = -1;
};

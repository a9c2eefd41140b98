// The battery indicator of the device page: an outline with a fill whose width and colour follow
// the level, and the level as text while level colours are on.
#pragma once

#include <QColor>
#include <QLabel>

class BatteryItem : public QLabel {
    Q_OBJECT
public:
    explicit BatteryItem(QWidget* parent = nullptr);

    void setBatteryValue(int percent);
    void setLevelColorEnabled(bool enabled);
    void setOutlineColor(QColor color);

    int batteryValue() const { return m_batteryValue; }
    int fillWidth() const { return m_fillWidth; }
    QColor fillColor() const { return m_fillColor; }
    bool isLevelColorEnabled() const { return m_levelColorEnabled; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_batteryValue = 0;
    int m_fillWidth = 0;
    QColor m_fillColor{100, 100, 100, 255};
    bool m_levelColorEnabled = true;
    QColor m_outlineColor;
};

// The firmware information dialog: per keyboard that the device library enumerates, its firmware
// texts, one entry per distinct information text, ordered by that text. Read once, 200 ms after it
// opened.
#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

namespace Ui {
class DFirwareInfoShow;
}

class DFirwareInfoItem;

class DFirwareInfoShow : public QDialog {
    Q_OBJECT
public:
    explicit DFirwareInfoShow(QWidget* parent = nullptr);
    ~DFirwareInfoShow() override;

    // Replaces the entries by the map (information text -> second text), in key order.
    void addInfoRows(const QMap<QString, QString>& rows);
    void clearInfoRows();
    QList<DFirwareInfoItem*> rows() const;

    // The two texts of one firmware record: texts 0..3 joined, "," and text 4; texts 6 "---" 7.
    static QString infoTextOf(const char (*texts)[64]);
    static QString secondTextOf(const char (*texts)[64]);

public slots:
    void onLoadingFirmwareInfo();

private:
    Ui::DFirwareInfoShow* ui = nullptr;
};

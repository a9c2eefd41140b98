// The DKS trigger-point popup: one slider sets the shallow trigger point of a DKS key, used both while
// pressing (first point) and while releasing (fourth point). Every release of the slider hands the
// changed record to the owner, which stores it and gives the popup back what the file holds.
#pragma once

#include <QWidget>

#include "devicelib/sdk_types.h"

namespace Ui {
class DStrokeConfigView;
}

class DStrokeConfigView : public QWidget {
    Q_OBJECT
public:
    explicit DStrokeConfigView(QWidget* parent = nullptr);
    ~DStrokeConfigView() override;

    void setSeniorKeyInfo(seniorKeyInfoStu record);
    seniorKeyInfoStu getSeniorKeyInfo() const;

signals:
    // The popup closed (its close button or any other way); reported once.
    void sigTheStrokeConfigViewClose();
    void sigTheDKSStrokeStuChanged();

public slots:
    void onSliderStrokeViewValue(int Value);
    void onSliderStrokeViewReleased();
    void onSliderStrokeViewPressed();

private slots:
    void on_pushButton_Close_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc closes the popup like its close button (and never reaches the dialog below).
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui::DStrokeConfigView* ui;
    seniorKeyInfoStu m_record;
    bool m_closeReported = false;
};

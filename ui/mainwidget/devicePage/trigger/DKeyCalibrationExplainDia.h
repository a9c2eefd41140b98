// The content of the trigger tab's explanation pop-ups: one of three fixed explanations, chosen
// when it is built (0 calibration steps, 1 quick trigger, 2 the travel gauge's press duration).
#pragma once

#include <QWidget>

namespace Ui {
class DKeyCalibrationExplainDia;
}

class DKeyCalibrationExplainDia : public QWidget {
    Q_OBJECT

public:
    enum Kind { Calibration = 0, QuickTrigger = 1, PressDuration = 2 };

    explicit DKeyCalibrationExplainDia(int kind, QWidget* parent = nullptr);
    ~DKeyCalibrationExplainDia() override;

private:
    Ui::DKeyCalibrationExplainDia* ui;
};

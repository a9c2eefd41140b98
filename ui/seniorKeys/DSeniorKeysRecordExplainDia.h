// The help text of the senior-keys dialog: how keys are picked as a single key or as a key
// combination. Shown inside an arrow bubble while the pointer rests on the dialog's help icon.
#pragma once

#include <QWidget>

namespace Ui {
class DSeniorKeysRecordExplainDia;
}

class DSeniorKeysRecordExplainDia : public QWidget {
    Q_OBJECT
public:
    // page 1 holds the explanation; pages 2 and 3 are empty.
    explicit DSeniorKeysRecordExplainDia(int page, QWidget* parent = nullptr);
    ~DSeniorKeysRecordExplainDia() override;

private:
    Ui::DSeniorKeysRecordExplainDia* ui;
};

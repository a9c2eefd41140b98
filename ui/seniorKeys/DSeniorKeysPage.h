// The senior-keys dialog (DKS, MT and TGL keys). This is the shell the main window opens over its
// overlay: it can be closed and reports that it closed; the editors come later.
#pragma once

#include <QDialog>

class DSeniorKeysPage : public QDialog {
    Q_OBJECT
public:
    explicit DSeniorKeysPage(QWidget* parent = nullptr);

    void done(int result) override;

signals:
    void sigSeniorKeysPageClose();
};

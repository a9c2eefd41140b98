// The key-function page that binds one of the stored senior keys (DKS, MT, TGL) to the key: operate
// type 40, value3 the senior key's index. The store's senior keys are listed by name in index order
// and read again at every load; choosing one stores the binding at once.
#pragma once

#include <QByteArray>

#include <map>

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

namespace Ui {
class DSeniorKeysBindingPage;
}

class DSeniorKeysBindingPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DSeniorKeysBindingPage(QWidget* parent = nullptr);
    ~DSeniorKeysBindingPage() override;

    void retranslatePage() override;
    void applyThemeStyle() override;

    // Stores the binding to m_seniorKeyIndex.
    void saveCurrentKeyInfo();

public slots:
    // The user chose an entry (also the current one again).
    void onComboxActivated(int index);

protected:
    void resetControls() override;
    void showRecord(const keyOperateInfo& info) override;

private:
    Ui::DSeniorKeysBindingPage* ui;
    QByteArray m_seniorKeyXmlPath;
    int m_seniorKeyIndex = 0;
    std::map<int, seniorKeyInfoStu> m_seniorKeys;
};

// The all-keys picker of the senior-keys dialog: every key a senior key can use, as buttons in three
// sections (modifiers, letters and digits, special keys) read from the compiled-in key list. A click
// reports the key's code (a USB HID keyboard usage ID) and its label.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QPushButton>
#include <QString>
#include <QWidget>

class FlowLayout;

namespace Ui {
class DAllKeysShowPage;
}

// One key button of the picker.
class DAllKeysItemKey : public QPushButton {
    Q_OBJECT
public:
    DAllKeysItemKey();
    void setKeyInfo(int keyDec, QString keyCharacter);
    int getKeyDec() const { return keyDec; }
    QString getKeyCharacter() const { return keyCharacter; }

private:
    int keyDec = 0;
    QString keyCharacter;
};

class DAllKeysShowPage : public QWidget {
    Q_OBJECT
public:
    // Loads the key list before it returns; read the map with getAllKeysMap() right afterwards.
    // The file name is for tests; the program reads the compiled-in list.
    explicit DAllKeysShowPage(QWidget* parent = nullptr, const QString& keyListFile = QStringLiteral(
                                                             ":/images/configDir/AllKeysInfo.config"));
    ~DAllKeysShowPage() override;

    QMap<int, QString> getAllKeysMap() const;

signals:
    void sigAllKeysInfoAlreadyLoadedA();
    void sigKeyListClicked(int keyDec, QString keyCharacter);

public slots:
    void onKeyButtonClicked();

private:
    void loadAllKeysInfo(const QString& keyListFile);
    void buildKeyButtons(const QByteArray& text);

    Ui::DAllKeysShowPage* ui;
    FlowLayout* m_sectionLayouts[3] = {nullptr, nullptr, nullptr};
    QMap<int, QString> m_keyMap;
};

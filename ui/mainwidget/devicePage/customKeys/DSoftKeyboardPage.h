// The on-screen keyboard of the "Virtual Keyboard" popup: keys built from a compiled-in JSON layout
// (":/images/configDir/softKeyInfoNormalUS.config" for layout 31, softKeyInfoNormal_<n>.config for
// any other n), placed at the layout's pixel positions on a fixed 1000 x 245 page. Loading a layout
// also hands the program's key-character map (key code -> label) and virtual-key map (virtual-key
// code -> key code) to the data manager.
//
// Selection (key-combination popup only): with setMultiSelectEnabled(1) and setMultiSelectActive(true)
// clicked keys are held in the highlight look, at most two modifier clicks counted, until
// clearSelectedKeys().
#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QWidget>

namespace Ui {
class DSoftKeyboardPage;
}

class SoftKeyboardButCustom;

class DSoftKeyboardPage : public QWidget {
    Q_OBJECT

public:
    explicit DSoftKeyboardPage(QWidget* parent = nullptr);
    ~DSoftKeyboardPage() override;

    // Builds the keys from the layout of the model's layout number.
    void loadKeyboardInfo(QString modelName);
    // Builds the keys from a layout file; the earlier keys go first. A file that cannot be read or
    // parsed leaves the page without keys and the data manager's maps as they were.
    void loadKeyboardFile(const QString& path);
    // Parses layout text and creates its keys; false when the text is not JSON.
    bool parseKeyboardInfo(const QByteArray& text);

    void setMultiSelectEnabled(int enabled);
    void setMultiSelectActive(bool active);
    void clearSelectedKeys();
    // Marks a key as held (normal look) so that the next clearSelectedKeys covers it; only while
    // selection is on. Unknown codes are ignored.
    void resetKeyLook(int keyDec);
    // Shows the key of this code in the highlight look, kept when the pointer leaves it, as the
    // key chosen; every other key not held selected goes back to the normal look, the one under the
    // pointer too. -1 or an unknown code marks none. The mark is not a selection.
    void markKey(int keyDec);
    void applyThemeStyle();

    // The current keys by code, and the keys held selected (a key taken twice is listed twice).
    QMap<int, SoftKeyboardButCustom*> keyButtons() const { return m_keyButtonMap; }
    QList<SoftKeyboardButCustom*> selectedKeys() const { return m_selectedKeys; }
    QMap<int, QString> keyCharMap() const { return m_keyCharMap; }
    QMap<int, int> qtKeyMap() const { return m_qtKeyMap; }

    static QString layoutFileName(int layoutNumber);
    // Hands the model's layout maps to the data manager without building any key, as loading the
    // layout does; false when the layout cannot be read.
    static bool publishKeyMaps(QString modelName);

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // One key of a layout file.
    struct LayoutKey {
        QRect geometry;
        int dec;
        int qtDec;
        QString label;
    };
    static bool readLayout(const QByteArray& text, int layoutNumber, QList<LayoutKey>* keys);
    // Fills the maps from the keys (plus the Fn key) and hands them to the data manager.
    static void publishKeyMaps(const QList<LayoutKey>& keys, QMap<int, QString>* keyCharMap,
                               QMap<int, int>* qtKeyMap);
    void dropKeys();

    Ui::DSoftKeyboardPage* ui;
    QMap<int, QString> m_keyCharMap;
    QMap<int, int> m_qtKeyMap;
    QMap<int, SoftKeyboardButCustom*> m_keyButtonMap;
    QList<SoftKeyboardButCustom*> m_selectedKeys;
    SoftKeyboardButCustom* m_markedKey = nullptr;
    int m_modifierCount = 0;
    int m_multiSelectEnabled = -1;
    bool m_multiSelectActive = false;
    QString m_highlightColor = "255,49,53";
    QString m_textColor = "30,30,30";
    QString m_backgroundColor = "75,75,75";
    int m_layoutNumber = 31;
};

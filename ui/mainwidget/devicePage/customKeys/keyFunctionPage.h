// The protocol every key-function page of the key-customisation tab follows.
//
// A key-function page shows and edits the function of the current key (the key last clicked in the
// keyboard view) in the current layer's profile file. The host (DCustomKeysPage) creates each page
// once, when it is first reached (so the constructor sets the texts in the current language), brings
// it to front and calls loadCurrentKeyInfo(); it calls retranslatePage() and applyThemeStyle() on
// language and theme changes, and applyThemeStyle() on a page built after the theme was applied. A
// language change never stores anything.
//
// Building a page on this base:
//   - pass the operate types the page shows to the constructor (first..last; the keyboard-light
//     page takes 20..27, the side-light page 30..34, the Default page KeyOperate_None);
//   - override resetControls() (nothing selected, edits emptied) and showRecord() (a stored record
//     of one of those types into the controls); loadCurrentKeyInfo() calls them in that order,
//     after refreshing the key context from the data manager;
//   - when the user picks a value, run the page's own guards, then call saveKeyRecord() with the
//     type and the three value texts (numbers through decText()). It deletes the key's record and
//     adds the new one, then emits sigShoudUpdateKeyboard(keyCode) and
//     sigCustomKeyInfoSaveSuccessful(). A store that refuses the add (unreadable file, profile
//     gone, full disk) gets sigCustomKeyInfoSaveFailed(type, 1) instead, and the page is loaded
//     again so that it shows what the file holds;
//   - a guard that refuses a save reports sigCustomKeyInfoSaveFailed(type, 0) itself;
//   - retranslatePage() and applyThemeStyle() set the page's texts and style sheets (the shared
//     sheets are in keyFunctionStyles.h).
// Texts to the store: numbers as decimal Latin-1, key text and text values as UTF-8. Values read
// back go through readInt(), which never reads past a field.
//
// Until a page has controls of its own it shows a placeholder (showPlaceholder()): the page's
// title and, after a load, the stored function as the data manager names it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include "devicelib/sdk_types.h"

class QLabel;

class keyFunctionPage : public QWidget {
    Q_OBJECT

public:
    // The page shows records of the operate types firstType..lastType.
    keyFunctionPage(int firstType, int lastType, QWidget* parent = nullptr);

    virtual void retranslatePage();
    virtual void applyThemeStyle();
    // Refreshes the key context, resets the controls and shows the current key's record when it has
    // one of the page's types.
    void loadCurrentKeyInfo();

    // The key context of the last load (copies of the data manager's values).
    int keyCode() const { return m_keyCode; }
    QString keyText() const { return m_keyText; }
    int profileIndex() const { return m_profileIndex; }
    QByteArray profileXmlPath() const { return m_profileXmlPath; }

    // Reads a key's record from a profile file: false when the key has none there. keyText and
    // operateType read "-1" then.
    static bool selectKeyRecord(const QByteArray& path, int profileIndex, int keyCode, keyOperateInfo* info);

signals:
    void sigShoudUpdateKeyboard(int keyCode);
    void sigCustomKeyInfoSaveSuccessful();
    void sigCustomKeyInfoSaveFailed(int operateType, int errorIndex);

protected:
    virtual void resetControls();
    virtual void showRecord(const keyOperateInfo& info);
    bool showsType(int type) const { return type >= m_firstType && type <= m_lastType; }

    // Delete-then-add of the current key's record; see the protocol above. True when stored.
    bool saveKeyRecord(int operateType, const QByteArray& value1, const QByteArray& value2,
                       const QByteArray& value3);

    // No current key until the next load.
    void forgetCurrentKey()
    {
        m_keyCode = -1;
        m_keyText.clear();
    }

    // The placeholder of a page that has no controls yet; the title is translated in the page's
    // class context.
    void showPlaceholder(const char* title);
    // The placeholder's title over a line of detail.
    void showPlaceholderDetail(const QString& detail);

private:
    void refreshKeyContext();
    QString placeholderTitle() const;

    int m_firstType;
    int m_lastType;
    int m_keyCode = -1;
    QString m_keyText;
    int m_profileIndex = 1;
    QByteArray m_profileXmlPath;

    QLabel* m_placeholder = nullptr;
    const char* m_placeholderTitle = nullptr;
};

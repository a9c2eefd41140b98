// The macro editor: the macros of the macro store in a list, the events of the selected macro, and
// the controls that add, rename, delete and clear macros, record key presses and clicks with their
// pauses through the input hook, edit single events and exchange a macro as a file. Every change is
// stored at once. The main window creates a new editor each time it is opened; it deletes itself
// when closed.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

#include "app/winTypes.h"
#include "devicelib/sdk_types.h"

class CbNotice;
class DCatchKeyAndMouseItem;
class DMacroListItem;
class QButtonGroup;
class QIntValidator;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace Ui {
class DMacroPage;
}

class DMacroPage : public QDialog {
    Q_OBJECT

public:
    explicit DMacroPage(QWidget* parent = nullptr);
    ~DMacroPage() override;

    void setMacroXmlPath(const char* path);
    // The unit of every delay the editor shows: "MS", translated.
    static QString millisecondsUnit();
    // Texts set in code, again in the current language.
    void retranslatePage();
    QByteArray macroXmlPath() const { return m_macroXmlPath; }

    // The text of the latest toast (the toast itself fades away).
    QString lastNotice() const { return m_lastNotice; }
    bool isRecording() const { return m_isRecording; }

    void reject() override;

signals:
    void sigMacroPageClose();
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);

public slots:
    void onLoadMacroList();
    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameSuccess();
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void onScrollAreaValueChanged(int value);
    void onScrollSheetSet();
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    void onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                QString operateExplain);
    void onMouseEnter(QString selectMark, QString selectOperateExplain);
    void onMouseLeave(QString selectMark, QString selectOperateExplain);
    void onDeleteKeyAndMouseEvent();

private slots:
    void on_pushButton_Add_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void on_pushButton_Close_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();
    void on_pushButton_InsertMacro_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The places the editor asks the desktop; tests put their own answers in.
    virtual std::uint32_t tickNow() const;
    virtual QString chooseExportDirectory();
    virtual QString chooseImportFile();

private:
    // List and selection
    // Fills the list and selects the macro with the given index, or the first one.
    void loadMacroList(const QString& selectIndex = QString());
    void clearMacroRows();
    void clearEventRows();
    void selectMacro(DMacroListItem* row, const QString& index, const QString& name);
    void showEmptyMacro();
    void showTotal();
    // Empties the event property panel (no event selected).
    void clearEventProperties();
    void emitMacroListChanged();
    void notice(const QString& text);
    // A key field and the key it shows: code and caption set and cleared together with its text.
    struct KeyField {
        QLineEdit* edit = nullptr;
        bool held = false;
        int code = -1;
        QString caption;  // as stored: empty for a key without a name
    };
    // Shows a key in its field ("Unknown key" for a key without a caption) and keeps it with it.
    void showKey(KeyField& field, int code, const QString& caption);
    void clearKey(KeyField& field);
    // A key event needs the key its field shows (a key without a caption, "Unknown key", included);
    // an empty field is refused with a notice. True when the field holds a key.
    bool keyFieldHoldsKey(const KeyField& field);
    void reportClosing();
    // Store helpers (the selected macro)
    QByteArray indexArg() const { return m_currentMacroIndex.toLatin1(); }
    // The macro indexes keys of any keyboard's profiles are bound to: a new macro takes none.
    QSet<int> boundMacroIndexes() const;
    std::vector<macroEventInfo> readCurrentEvents(bool* ok = nullptr) const;
    int nextEventMark() const;
    // Event rows
    int eventRowCount() const;
    DCatchKeyAndMouseItem* eventRowAt(int position) const;
    DCatchKeyAndMouseItem* insertEventRow(int position, const QString& mark, int delay, const QString& type,
                                          int keyCode, const QString& codeName,
                                          const QString& operateExplain);
    void removeEventRow(DCatchKeyAndMouseItem* row);
    DCatchKeyAndMouseItem* partnerOf(const QString& mark, const QString& operateExplain) const;
    void restoreRowLook(DCatchKeyAndMouseItem* row);
    // Recording
    bool requestHook(bool on);
    void toggleRecording();
    void setRecordLook(bool recording);
    void setEditingEnabled(bool enabled);
    // Appends the recorded events to the macro and shows the macro as stored; false when they could
    // not be kept.
    bool storeRecordedEvents();
    void recordKeyDown(int keyCode, const QString& codeName);
    void recordKeyUp();
    void recordMouseDown(int message);
    void recordMouseUp(int message);
    void appendRecordedEvent(int mark, int delay, const QString& type, int keyCode, const QString& codeName,
                             const QString& operateExplain);
    int measuredDelay();
    // Editing
    void moveSelectedEvent(bool up);
    // Theme
    void applyThemeStyle();

    Ui::DMacroPage* ui = nullptr;
    CbNotice* m_notice = nullptr;
    QButtonGroup* m_delayGroup = nullptr;
    QIntValidator* m_delayValidator = nullptr;
    QString m_lastNotice;
    QString m_scrollSheet;
    bool m_closeReported = false;

    QByteArray m_macroXmlPath;  // the macro store, whatever its length
    QString m_startDirectory;
    QPointer<DMacroListItem> m_currentMacroRow;
    QList<DMacroListItem*> m_macroRows;
    QString m_currentMacroIndex;
    QString m_currentMacroName;
    QList<DCatchKeyAndMouseItem*> m_eventRows;
    int m_totalDelay = 0;
    int m_downEventCount = 0;
    bool m_isRecording = false;
    QLabel* m_limitLine = nullptr;  // shown while the hook captures only inside the program's windows
    bool m_ignoreMouse = false;
    std::uint32_t m_lastDelay = 0;
    std::uint32_t m_lastTick = 0;
    int m_markCounter = 0;
    QMap<int, int> m_pressedMarks;
    QString m_keyUpName;
    int m_keyUpCode = -1;
    int m_releaseMark = -1;
    std::vector<macroEventInfo> m_recordedEvents;
    KeyField m_insertKey;  // the insert panel's field
    KeyField m_modifyKey;  // the property panel's field, the selected row's key until another is captured
    KeyField* m_keyTarget = nullptr;  // the field that last took the focus: where captured keys go
    bool m_eventSelected = false;
    QPointer<DCatchKeyAndMouseItem> m_selectedRow;
    int m_selectedIndex = 0;
    QString m_selectedMark;
    QString m_selectedOperate;
    int m_selectedOperateCode = -1;
    bool m_selectFirstRow = false;
    QMap<int, int> m_qtKeyMap;
    QMap<int, QString> m_keyCharMap;
};

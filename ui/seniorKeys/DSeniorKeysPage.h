// The senior-keys dialog: creates, edits and deletes DKS, MT and TGL keys. The left column holds the
// type choice and "Create", the editor of the current key and the list of stored keys; the right
// column the choice between single keys and key combinations above the all-keys picker. Every change
// is written to the senior-key store at once. The dialog deletes itself when closed and reports its
// closing exactly once, whichever way it closes.
#pragma once

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "devicelib/sdk_types.h"

class QButtonGroup;
class QLabel;
class QToolButton;
class QVBoxLayout;
class ArrowWidget;
class CbNotice;
class DAllKeysShowPage;
class DDksShowWidget;
class DSeniorKeyEventListItem;
class DStrokeConfigView;

namespace Ui {
class DSeniorKeysPage;
}

class DSeniorKeysPage : public QDialog {
    Q_OBJECT
public:
    explicit DSeniorKeysPage(QWidget* parent = nullptr);
    ~DSeniorKeysPage() override;

signals:
    void sigSeniorKeysPageClose();

public slots:
    void onScrollSheetSet();
    void onLoadDksPage();
    void onDksPageMouseMovePointXY(int posX, int posY);
    void onTheSeniorKeyInfoStuNeedUpdate_DKS();
    void onOperateTypeChanged(int index);
    void onSksSelKeyChanged(int index);
    void onMtSelKeyChanged(int index);
    void onAllKeysInfoAlreadyLoaded();
    void onKeyListClicked(int keyDec, QString keyCharacter);
    void onDeleteSeniorKeyEventItem(int keyType, int bindingIndex);
    void onSeniorKeyEventItemClick(int bindingIndex);
    void onSliderHoldDurationValue(int HoldDurationValue);
    void onSliderHoldDurationReleased();
    void onLickActivited_Stroke01(QString str);
    void onLickActivited_Stroke04(QString str);
    void onTheStrokeConfigViewClose();
    void onTheDKSStrokeStuChanged();
    void on_pushButton_Close_clicked();
    void on_pushButton_NewCreate_clicked();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reloadSeniorKeyList();
    void selectSeniorKey(int index);
    void loadSeniorKeyEditors(seniorKeyInfoStu record);
    // The key text's name as a key button shows it (a '&' doubled so that it is drawn).
    QString keyDisplayName(QString keyText) const;
    void recordCombinationKey(int keyDec);
    void addCombinationName(QString name);
    void storeCombinationKey();
    void showExplainPopup();
    void openStrokeConfigView();

    // Puts a key text into the current record as a pick for the current key slot.
    void applyKeyText(const QString& keyText);
    // Stores the current record and logs the given line with the result. Stored: the cache (and,
    // with updateRow, the current row) take it. Not stored: the user is told, and the record, the
    // editors and the row go back to the cached one, which is what the file holds.
    void storeCurrentRecord(const char* logLine, bool updateRow);
    void setStrokeLabels(const seniorKeyInfoStu& record);
    QString strokeLink(const QString& text) const;
    void applyThemeStyles();
    QToolButton* keyButton(int hovered) const;

    Ui::DSeniorKeysPage* ui;
    CbNotice* m_notice = nullptr;
    QString m_scrollSheet;
    QString m_linkColor;
    QString m_linkFont;
    bool m_changed = false;
    QByteArray m_storePath;  // SeniorKeyConfig.xml, whole (a fixed buffer would lose long paths)
    DDksShowWidget* m_dksCanvas = nullptr;
    DAllKeysShowPage* m_allKeys = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    QToolButton* m_currentKeyButton = nullptr;
    seniorKeyInfoStu m_currentRecord;
    int m_hoveredKeyButton = -1;
    int m_keySlot = 1;
    int m_createType = 1;
    QMap<int, seniorKeyInfoStu> m_recordCache;
    QMap<int, DSeniorKeyEventListItem*> m_rowMap;
    QMap<int, QString> m_keyNames;
    DSeniorKeyEventListItem* m_currentRow = nullptr;
    // combination recorder
    bool m_recordingCombination = false;
    QStringList m_combinationNames;
    int m_combinationCount = 0;
    int m_combinationMask = 0;
    int m_combinationKey = 0;

    ArrowWidget* m_explainPopup = nullptr;
    QPointer<QWidget> m_strokeOverlay;
    DStrokeConfigView* m_strokeView = nullptr;
    QButtonGroup* m_typeGroup = nullptr;
    QButtonGroup* m_dksKeyGroup = nullptr;
    QButtonGroup* m_mtKeyGroup = nullptr;
    bool m_listLoaded = false;  // the first reload has run
    bool m_closeReported = false;
};

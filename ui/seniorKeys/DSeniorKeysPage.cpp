/*
 * Runs the senior-key editor dialog on one working copy, m_currentRecord, that edits change and
 * storeCurrentRecord writes to the XML file. The constructor sets up controls and theme; a timer
 * later builds the canvas, the picker and the list. m_recordCache mirrors what the file holds and
 * is what a failed write falls back to. A null m_currentRow means nothing is being edited, and the
 * edit handlers return early on it. Key picks go through applyKeyText into the slot given by
 * m_keySlot, while the canvas and the trigger-point popup hand back records of their own.
 */
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/logging.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>
#include <vector>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "platform/windowSystem.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysRecordExplainDia.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/seniorKeys/seniorKeyRecord.h"
#include "ui_DSeniorKeysPage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/buttonText.h"
#include "widgets/dialogOverlay.h"
#include "widgets/frameWindow.h"
#include "widgets/languageWatch.h"
#include "widgets/themeStyle.h"
#include "widgets/windowShape.h"

namespace {

constexpr int kFirstModifierCode = 224;  // L_CTRL; the eight modifiers are 224 to 231

}  // namespace

DSeniorKeysPage::DSeniorKeysPage(QWidget* parent) : QDialog(parent), ui(new Ui::DSeniorKeysPage)
{
    // No record is chosen yet, and the member has no initializer, so its type and values would
    // otherwise be indeterminate until selectSeniorKey fills it.
    std::memset(&m_currentRecord, 0, sizeof(m_currentRecord));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // Closing destroys the dialog, so nothing may use it after close() once control is back in the
    // event loop.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    windowShape::keepRounded(this, 12);  // the frame's corners
    ui->setupUi(this);
    frameWindow::enableTitleDrag(ui->frame_Title);
    setFixedSize(930, 590);
    m_notice = new CbNotice(this);
    m_notice->setPixelSize(14);

    // A lambda, so that the first fill and the language-change hook share one list of texts. The
    // title label has to be set before the window title, which is read back from it.
    const auto setTexts = [this] {
        ui->label_Title->setText(tr("Senior Keys"));
        setWindowTitle(ui->label_Title->text());  // what the window manager shows
        ui->pushButton_NewCreate->setText(tr("Create"));
        ui->radioButton_SingleKey->setText(tr("Single Key"));
        ui->radioButton_CombinationKeys->setText(tr("Key Combination"));
        ui->label_9->setText(tr("Hold"));
        ui->label_10->setText(tr("Click"));
        ui->label_13->setText(tr("Hold Duration"));
        ui->label_TipInfo->setText(tr("Senior keys is empty"));
    };
    setTexts();
    onLanguageChange(this, setTexts);

    // Kept as a member because the store functions take a raw char pointer: constData() stays
    // valid as long as this array is not changed.
    m_storePath = DDataManager::instance()->getSeniorKeyXmlPath();
    for (int hovered = 1; hovered <= 7; ++hovered) keyButton(hovered)->setText(QString());
    ui->stackedWidget_2->setCurrentWidget(ui->page_DKS);

    // One slider step is 10 ms, so 1 to 100 stands for 10 ms to 1000 ms. The value is set before
    // valueChanged is connected, which is why the label gets its first text by hand below.
    ui->horizontalSlider_HoldDuration->setRange(1, 100);
    ui->horizontalSlider_HoldDuration->setValue(1);
    ui->horizontalSlider_HoldDuration->setGrabMargins(0, 15);
    connect(ui->horizontalSlider_HoldDuration, &QSlider::valueChanged, this,
            &DSeniorKeysPage::onSliderHoldDurationValue);
    // The label follows each value change, but the record is written only on release, so a long
    // drag costs one file write instead of dozens.
    connect(ui->horizontalSlider_HoldDuration, &QSlider::sliderReleased, this,
            &DSeniorKeysPage::onSliderHoldDurationReleased);
    ui->label_HoldDuration->setText(QStringLiteral("10ms"));

    // The filter tracks which key button is under the pointer, for right-click clearing, and shows
    // the explanation popup when the pointer enters the info icon.
    for (int hovered = 1; hovered <= 7; ++hovered) keyButton(hovered)->installEventFilter(this);
    ui->toolButton_ExplainInfo->installEventFilter(this);

    // The button ids are the record types themselves, so idClicked delivers a type that can be
    // used directly for a new record. idClicked comes from user clicks only; code that calls
    // setChecked must set the matching members itself.
    m_typeGroup = new QButtonGroup(this);
    m_typeGroup->addButton(ui->radioButton_DKS, seniorKey::kDks);
    m_typeGroup->addButton(ui->radioButton_MT, seniorKey::kMt);
    m_typeGroup->addButton(ui->radioButton_TGL, seniorKey::kTgl);
    ui->radioButton_DKS->setChecked(true);
    connect(m_typeGroup, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onOperateTypeChanged);
    m_dksKeyGroup = new QButtonGroup(this);
    // Ids 1 to 4 serve both as keyButton numbers and as m_keySlot values.
    for (int id = 1; id <= 4; ++id) m_dksKeyGroup->addButton(keyButton(id), id);
    ui->toolButton_SeniorKey01->setChecked(true);
    connect(m_dksKeyGroup, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onSksSelKeyChanged);
    // Here the ids are slots 1 and 2 within the MT page; onMtSelKeyChanged adds 4 to reach
    // keyButton numbers 5 and 6.
    m_mtKeyGroup = new QButtonGroup(this);
    m_mtKeyGroup->addButton(ui->toolButton_HoldKey, 1);
    m_mtKeyGroup->addButton(ui->toolButton_ClickKey, 2);
    ui->toolButton_HoldKey->setChecked(true);
    connect(m_mtKeyGroup, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onMtSelKeyChanged);
    // These three must agree with the buttons checked above, because setChecked does not trigger
    // the idClicked slots that normally set them.
    m_createType = seniorKey::kDks;
    m_keySlot = 1;
    m_currentKeyButton = ui->toolButton_SeniorKey01;

    applyThemeStyles();

    // Start text until a DKS record is loaded. It has to follow applyThemeStyles, which fills the
    // link colour and font that strokeLink uses.
    ui->label_Stroke01->setText(strokeLink(QStringLiteral("1.0mm")));
    ui->label_Stroke04->setText(strokeLink(QStringLiteral("1.0mm")));
    ui->label_Stroke01->setAlignment(Qt::AlignCenter);
    ui->label_Stroke04->setAlignment(Qt::AlignCenter);
    connect(ui->label_Stroke01, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke01);
    connect(ui->label_Stroke04, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke04);

    // The canvas takes its size from widget_DksDrawPage, whose width and height settle only once
    // the dialog is laid out. With this as the context object, neither timer fires after the
    // dialog is destroyed. Until onLoadDksPage runs, the canvas, picker and list layout pointers
    // are null.
    QTimer::singleShot(200, this, &DSeniorKeysPage::onLoadDksPage);
    QTimer::singleShot(200, this, &DSeniorKeysPage::onScrollSheetSet);
}

// Frees only the Ui structure; the widgets it points to are children of the dialog and go with it.
DSeniorKeysPage::~DSeniorKeysPage()
{
    delete ui;
}

// Maps one numbering over the three editor pages: 1 to 4 are the DKS keys, 5 and 6 the MT hold and
// click keys, 7 the TGL key. Other numbers give null, and the callers use the result unchecked, so
// they must stay within 1 to 7.
QToolButton* DSeniorKeysPage::keyButton(int hovered) const
{
    switch (hovered) {
        case 1:
            return ui->toolButton_SeniorKey01;
        case 2:
            return ui->toolButton_SeniorKey02;
        case 3:
            return ui->toolButton_SeniorKey03;
        case 4:
            return ui->toolButton_SeniorKey04;
        case 5:
            return ui->toolButton_HoldKey;
        case 6:
            return ui->toolButton_ClickKey;
        case 7:
            return ui->toolButton_TglKey;
        default:
            return nullptr;
    }
}

// ---- theme --------------------------------------------------------------------------------------

void DSeniorKeysPage::applyThemeStyles()
{
    DDataManager* data = DDataManager::instance();
    const themeColorInfo t = data->getThemeColorInfo();
    // Kept for strokeLink, which builds link text again each time trigger points are shown, long
    // after this theme copy is gone.
    m_linkColor = t.TextCheckedColor;
    m_linkFont = t.TextFont;

    const QColor background = seniorKey::themeColour(t.AllBgColor, 255, QColor(42, 42, 70));
    const QColor text = seniorKey::themeColour(t.TextCheckedColor, 255, QColor(255, 143, 31));
    m_notice->setBackgroundColor(background);
    m_notice->setTextColor(text);
    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);

    ui->horizontalSlider_HoldDuration->setStyleSheet(
        seniorKey::sliderStyleSheet(t.DeviceBorderColor, t.TextCheckedColor));
    // The three-argument arg() replaces all markers in one pass, so %1 fills both the text and the
    // border colour, and a percent sign inside a theme value is not taken for a marker.
    const QString keyButtons = QString(
                                   "QToolButton{ color: rgb(%1); border: 1px solid rgb(%1); font: 75 8pt "
                                   "\"%2\"; border-radius: 6px; }"
                                   "QToolButton:hover, QToolButton:checked{ border: 1px solid rgb(%3); }")
                                   .arg(t.TextDefaultColor, t.TextFont, t.TextCheckedColor);
    // The frame rule names its object, so it does not spread to nested frames, while the
    // QToolButton rules reach the key buttons inside. The same pattern serves the other two key
    // frames.
    ui->frame_8->setStyleSheet("QFrame#frame_8{ border: none; }" + keyButtons);
    ui->frame_13->setStyleSheet("QFrame#frame_13{ border: none; }" + keyButtons);
    ui->frame_20->setStyleSheet("QFrame#frame_20{ border: none; }" + keyButtons);
    ui->frame_Bg->setStyleSheet(
        QString(
            "QFrame#frame_Bg{ border: 1px solid rgb(%1); background-color: rgb(%2); border-radius: 12px; }")
            .arg(t.TextCheckedColor, t.SettingsTitleColorStart));
    ui->frame_Title->setStyleSheet(QString("QFrame#frame_Title{ background-color: rgb(%1); border: none; "
                                           "border-bottom: 3px solid rgb(%2); border-top-left-radius: 12px; "
                                           "border-top-right-radius: 12px; }")
                                       .arg(t.SettingsTitleColorStart, t.MacroBorderColor));
    ui->label_Title->setStyleSheet(QString("color: rgb(%1);").arg(t.TextCheckedColor));
    // The radio indicator rules are appended after arg() has run, so nothing in them can be
    // mistaken for a marker. The rule for label_TipInfo wins over the general QLabel rule because
    // an object name is more specific.
    ui->widget_SeniorKeySetting->setStyleSheet(
        QString("QFrame#widget_SeniorKeySetting{ background-color: rgb(%1); border: none; }"
                "QFrame{ border: none; }"
                "QLabel, QRadioButton{ color: rgb(%2); font: 75 10pt \"%3\"; }"
                "QRadioButton:checked{ color: rgb(%4); }"
                "QLineEdit{ color: rgb(%2); font: 75 8pt \"%3\"; border: 1px solid rgb(%5); }"
                "QLineEdit:hover, QLineEdit:focus{ border: 1px solid rgb(%4); }"
                "QPushButton{ color: rgb(%2); font: 75 10pt \"%3\"; border-radius: 8px; "
                "border: 2px solid rgb(%5); }"
                "QPushButton:hover{ border: 2px solid rgb(%4); color: rgb(%4); }"
                "QLabel#label_TipInfo{ color: rgb(%4); font: 75 14pt \"%3\"; }")
            .arg(t.MacroRightBgColor, t.TextDefaultColor, t.TextFont, t.TextCheckedColor,
                 t.MacroBorderColor) +
        themeStyle::radioIndicators(t));
    // The labels of all three editors (the MT and TGL pages too, which the rule above does not reach
    // through their key frames' own sheets).
    ui->stackedWidget_2->setStyleSheet(QString("QLabel{ color: rgb(%1); }").arg(t.TextDefaultColor));
    // The lists sit on the dialog's own background (a nearly transparent fill would leave holes in
    // the translucent window).
    const QString clear = QStringLiteral("background: transparent;");
    ui->scrollArea_2->setStyleSheet("QScrollArea#scrollArea_2{" + clear + "}");
    // The viewport is a widget of its own and would still paint its palette colour behind the
    // contents, so its fill is switched off separately.
    ui->scrollArea_2->viewport()->setAutoFillBackground(false);
    ui->scrollAreaWidgetContents_2->setStyleSheet("QWidget#scrollAreaWidgetContents_2{" + clear + "}");
    ui->scrollArea_3->setStyleSheet("QScrollArea#scrollArea_3{" + clear + "}");
    ui->scrollArea_3->viewport()->setAutoFillBackground(false);
    ui->scrollAreaWidgetContents_3->setStyleSheet("QWidget#scrollAreaWidgetContents_3{" + clear + "}");
    // Dividers, set on each frame so that the picker's own frames do not take them.
    const QString divider = QStringLiteral("QFrame#%1{ border: none; border-%2: 2px solid rgb(%3); }");
    // The template takes object name, side and colour: here it gives "border: none; border-right:
    // 2px solid" for frame_Left. The order inside matters, since a later "border: none" would wipe
    // out the one side.
    ui->frame_Left->setStyleSheet(divider.arg("frame_Left", "right", t.MacroBorderColor));
    ui->frame_TypeSel->setStyleSheet(divider.arg("frame_TypeSel", "bottom", t.MacroBorderColor));
    ui->frame_SeniorKeyEventList->setStyleSheet(
        divider.arg("frame_SeniorKeyEventList", "top", t.MacroBorderColor));
    ui->frame_11->setStyleSheet(divider.arg("frame_11", "bottom", t.MacroBorderColor));
    // Only built here; onScrollSheetSet puts it on the widgets.
    m_scrollSheet =
        QString(
            "QScrollBar:vertical{ width: 4px; background: transparent; margin: 3px 0px 3px 0px; }"
            "QScrollBar::handle:vertical{ border-radius: 2px; min-height: 20px; background: rgb(%1); }"
            "QScrollBar::handle:vertical:hover{ background: rgb(%2); }"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{ background: rgb(%3); }"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{ height: 0px; }")
            .arg(t.AllScrollBarColorDef, t.AllScrollBarColorHover, t.AllScrollBgColor);

    // Point sizes are set on local copies, so the two labels sharing a font get the same size
    // without touching what getFont handed out.
    QFont bold = data->getFont(0);
    bold.setPointSize(12);
    ui->label_Title->setFont(bold);
    ui->label_EventTotalNum->setFont(bold);
    QFont normal = data->getFont(1);
    normal.setPointSize(8);
    ui->label_Stroke02->setFont(normal);
    ui->label_Stroke03->setFont(normal);
}

// Set on the two container widgets, from where the rules reach the scroll bars inside them. Needs
// m_scrollSheet, so applyThemeStyles must have run.
void DSeniorKeysPage::onScrollSheetSet()
{
    ui->widget_5->setStyleSheet(m_scrollSheet);
    ui->widget_6->setStyleSheet(m_scrollSheet);
}

// Wraps a travel text such as "1.0mm" in an anchor, which is what makes a QLabel emit
// linkActivated. The text also goes into the href, but the two slots ignore it and read the values
// from the current record.
QString DSeniorKeysPage::strokeLink(const QString& text) const
{
    return QString(
               "<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a "
               "href=\"Company|%1|\"><span style=\"font-size:8pt; text-decoration:underline; "
               "color:rgb(%2);\">%1</span>")
        .arg(text, m_linkColor, m_linkFont);
}

// ---- loading and the list -----------------------------------------------------------------------

void DSeniorKeysPage::onLoadDksPage()
{
    // The canvas pointer doubles as the "already loaded" mark; a second run would add another
    // canvas and picker to the layouts.
    if (m_dksCanvas) return;
    m_dksCanvas = new DDksShowWidget(ui->widget_DksDrawPage);
    ui->widget_DksDrawPage->layout()->addWidget(m_dksCanvas);
    connect(m_dksCanvas, &DDksShowWidget::sigDksPageMouseMovePointXY, this,
            &DSeniorKeysPage::onDksPageMouseMovePointXY);
    connect(m_dksCanvas, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS, this,
            &DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS);
    m_dksCanvas->setCanvasSize(ui->widget_DksDrawPage->width(), ui->widget_DksDrawPage->height());

    // The names have to be in place before reloadSeniorKeyList at the end, because each list row
    // is handed the map and the key buttons look their texts up in it.
    m_keyNames.clear();
    m_allKeys = new DAllKeysShowPage(ui->scrollAreaWidgetContents_3);
    connect(m_allKeys, &DAllKeysShowPage::sigKeyListClicked, this, &DSeniorKeysPage::onKeyListClicked);
    connect(m_allKeys, &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA, this,
            &DSeniorKeysPage::onAllKeysInfoAlreadyLoaded);
    ui->scrollAreaWidgetContents_3->layout()->addWidget(m_allKeys);
    m_keyNames = m_allKeys->getAllKeysMap();

    // reloadSeniorKeyList does nothing while this pointer is null, so it is set just before the
    // first reload.
    m_listLayout = ui->verticalLayout_11;
    reloadSeniorKeyList();
}

void DSeniorKeysPage::onAllKeysInfoAlreadyLoaded()
{
    // Replaces the map taken in onLoadDksPage; names are looked up in the new one from then on.
    if (m_allKeys) m_keyNames = m_allKeys->getAllKeysMap();
}

void DSeniorKeysPage::reloadSeniorKeyList()
{
    // Rebuilds rows, cache and selection from the file. The selection does not survive: it lands
    // on the lowest index, and a caller that wants another row must select it afterwards, as the
    // create slot does.
    if (!m_listLayout) return;
    m_listLoaded = true;
    // The layout's last item is not a row and stays, so that new rows can be inserted in front of
    // it. With three rows the count is 4 and three items are taken.
    while (m_listLayout->count() > 1) {
        QLayoutItem* item = m_listLayout->takeAt(0);
        if (QWidget* row = item->widget()) {
            // A reload can be started by a row's own delete signal, so that row may still be on
            // the call stack: deleteLater postpones its destruction, and hiding it keeps it off
            // the screen until then.
            row->hide();
            row->deleteLater();
        }
        // takeAt hands over the layout item but not the widget in it, so the item is deleted here
        // apart from the row.
        delete item;
    }
    // The old rows are about to be destroyed. If the read below fails, the pointer stays null and
    // the edit handlers do nothing.
    m_currentRow = nullptr;

    std::vector<seniorKeyInfoStu> records;
    if (!CQuorinXML_SeniorKey_SelectAllInfoItem(m_storePath.constData(), &records)) {
        qCDebug(lcUi) << "SelectAllInfo faliled";
        ui->label_EventTotalNum->setText(QStringLiteral("0/40"));
        m_rowMap.clear();
        return;
    }
    // Cleared only after a successful read, since the cache stands for the last known content of
    // the file.
    m_recordCache.clear();
    m_rowMap.clear();
    ui->stackedWidget_Left->setCurrentWidget(records.empty() ? ui->page_EmptyTipAll
                                                             : ui->page_SeniorKesOperate);
    // Keyed by index, so of two records with the same index the later one is kept. QMap iterates
    // in ascending key order, which makes the rows appear by index whatever their order in the
    // file.
    for (const seniorKeyInfoStu& record : records) m_recordCache.insert(record.index, record);
    for (auto it = m_recordCache.cbegin(); it != m_recordCache.cend(); ++it) {
        auto* row = new DSeniorKeyEventListItem(ui->scrollAreaWidgetContents_2);
        row->setKeyNameMap(m_keyNames);
        row->setSeniorKeyInfo(it.value());
        connect(row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem, this,
                &DSeniorKeysPage::onDeleteSeniorKeyEventItem);
        connect(row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick, this,
                &DSeniorKeysPage::onSeniorKeyEventItemClick);
        // Inserts in front of the layout's last item: with two rows present the count is 3 and the
        // new row goes to position 2.
        m_listLayout->insertWidget(m_listLayout->count() - 1, row);
        m_rowMap.insert(it.key(), row);
        // The first row made has the smallest index, the same one that firstKey() returns below,
        // so highlighted row and loaded record match.
        if (!m_currentRow) m_currentRow = row;
    }
    // With an empty list m_currentRecord keeps its old content; the null m_currentRow is what
    // stops it from being written back.
    if (m_currentRow) selectSeniorKey(m_recordCache.firstKey());
    qCDebug(lcUi) << "SelectAllInfo successful";
    ui->label_EventTotalNum->setText(QString::number(m_recordCache.size()) + "/40");
}

// Makes a cached record the working copy and points the editors at it. The caller sets
// m_currentRow first, because the highlight is decided by comparing with it, and the index must be
// in the cache, since value() would otherwise return a default record.
void DSeniorKeysPage::selectSeniorKey(int index)
{
    for (DSeniorKeyEventListItem* row : qAsConst(m_rowMap)) row->setSelectedStyle(row == m_currentRow);
    // All seven are emptied because loadSeniorKeyEditors fills only the buttons of the record's
    // own type.
    for (int hovered = 1; hovered <= 7; ++hovered) keyButton(hovered)->setText(QString());
    m_currentRecord = m_recordCache.value(index);
    loadSeniorKeyEditors(m_currentRecord);
    // Slot 1 is the first key on each page, matching the button that the switch below checks and
    // makes current.
    m_keySlot = 1;
    // The type choice follows the key shown.
    if (QAbstractButton* type = m_typeGroup->button(m_currentRecord.type)) {
        // setChecked does not emit idClicked, so the type for the next "Create" is set by hand
        // along with it.
        type->setChecked(true);
        m_createType = m_currentRecord.type;
    }
    switch (m_currentRecord.type) {
        case seniorKey::kDks:
            ui->toolButton_SeniorKey01->setChecked(true);
            m_currentKeyButton = ui->toolButton_SeniorKey01;
            ui->stackedWidget_2->setCurrentWidget(ui->page_DKS);
            break;
        case seniorKey::kMt:
            ui->toolButton_HoldKey->setChecked(true);
            m_currentKeyButton = ui->toolButton_HoldKey;
            ui->stackedWidget_2->setCurrentWidget(ui->page_MT);
            break;
        case seniorKey::kTgl:
            ui->toolButton_TglKey->setChecked(true);
            m_currentKeyButton = ui->toolButton_TglKey;
            ui->stackedWidget_2->setCurrentWidget(ui->page_TGL);
            break;
        default:
            break;
    }
}

void DSeniorKeysPage::onSeniorKeyEventItemClick(int bindingIndex)
{
    // The row is known only through sender(), so a direct call, with no row as sender, is ignored.
    // An index missing from the cache is ignored too.
    auto* row = qobject_cast<DSeniorKeyEventListItem*>(sender());
    if (!row || !m_recordCache.contains(bindingIndex)) return;
    m_currentRow = row;
    selectSeniorKey(bindingIndex);
}

void DSeniorKeysPage::setStrokeLabels(const seniorKeyInfoStu& record)
{
    // The four trigger points lie next to each other from kTriggerFirst. The first and last are
    // shown as links because they are the two that onTheDKSStrokeStuChanged takes from the popup;
    // the middle two are plain text.
    const int* points = record.value + seniorKey::kTriggerFirst;
    ui->label_Stroke01->setText(strokeLink(seniorKey::travelText(points[0])));
    ui->label_Stroke02->setText(seniorKey::travelText(points[1]));
    ui->label_Stroke03->setText(seniorKey::travelText(points[2]));
    ui->label_Stroke04->setText(strokeLink(seniorKey::travelText(points[3])));
    ui->label_Stroke01->setAlignment(Qt::AlignCenter);
    ui->label_Stroke04->setAlignment(Qt::AlignCenter);
}

// Fills the editor of the record's type without changing m_currentRecord itself. The parameter is
// a copy, so a slot run by the setters below cannot alter what is being loaded.
void DSeniorKeysPage::loadSeniorKeyEditors(seniorKeyInfoStu record)
{
    switch (record.type) {
        case seniorKey::kDks:
            for (int slot = 0; slot < 4; ++slot)
                keyButton(slot + 1)->setText(keyDisplayName(seniorKey::keyText(record, slot)));
            setStrokeLabels(record);
            if (m_dksCanvas) m_dksCanvas->setSeniorKeyInfo(record);
            break;
        case seniorKey::kMt: {
            ui->toolButton_HoldKey->setText(keyDisplayName(seniorKey::keyText(record, 0)));
            ui->toolButton_ClickKey->setText(keyDisplayName(seniorKey::keyText(record, 1)));
            // The label is written after the slider because moving the slider runs
            // onSliderHoldDurationValue. For a time of 255 the slider goes to 25 and its slot
            // writes "250ms"; the last line then puts the stored "255ms" back. A time above 1000
            // leaves the slider at 100 while the label still shows the real figure.
            const int time = record.value[seniorKey::kValueTime];
            ui->horizontalSlider_HoldDuration->setValue(time / 10);
            ui->label_HoldDuration->setText(QString::number(time) + "ms");
            break;
        }
        case seniorKey::kTgl:
            // The kTglKeySet flag decides whether a key is shown at all: a pick sets it to 1 and a
            // right-click clears it to 0.
            ui->toolButton_TglKey->setText(record.value[seniorKey::kTglKeySet] == 1
                                               ? keyDisplayName(seniorKey::keyText(record, 0))
                                               : QString());
            break;
        default:
            break;
    }
}

QString DSeniorKeysPage::keyDisplayName(QString keyText) const
{
    return buttonText(seniorKey::formatKeyName(keyText, m_keyNames));
}

// ---- create and delete --------------------------------------------------------------------------

void DSeniorKeysPage::on_pushButton_NewCreate_clicked()
{
    if (!m_listLoaded) return;  // the cache is not known before the first reload
    // Greater-or-equal, so a file that already holds more than the maximum refuses a new key as
    // well.
    if (m_recordCache.size() >= seniorKey::kMaxSeniorKeys) {
        m_notice->showNoticeBeside(tr("The number of senior keys has reached the maximum"), ui->label_Title);
        return;
    }
    // The index is derived from the keys in the cache and the type from the radio choice, which
    // may differ from the type of the key being edited.
    const seniorKeyInfoStu record =
        seniorKey::newRecord(seniorKey::nextIndex(m_recordCache.keys()), m_createType);
    if (CQuorinXML_SeniorKey_AddInfoItem(m_storePath.constData(), record.type, record)) {
        // Set by create and delete; closeEvent then announces that the list has changed.
        m_changed = true;
        m_notice->showNoticeBeside(tr("Create senior keys successful"), ui->label_Title);
        qCDebug(lcUi) << "Add successful";
        reloadSeniorKeyList();
        // The new key is the one shown for editing.
        if (DSeniorKeyEventListItem* row = m_rowMap.value(record.index, nullptr)) {
            m_currentRow = row;
            selectSeniorKey(record.index);
        }
    } else {
        qCDebug(lcUi) << "Add faliled";
        m_notice->showNoticeBeside(tr("Create senior keys failed"), ui->label_Title);
    }
}

void DSeniorKeysPage::onDeleteSeniorKeyEventItem(int keyType, int bindingIndex)
{
    // Success rebuilds the whole list, including the row that sent the signal, and moves the
    // selection to the first key. On failure the list and the cache stay as they were.
    if (CQuorinXML_SeniorKey_DeleteInfoItem(m_storePath.constData(), keyType, bindingIndex)) {
        m_changed = true;
        m_notice->showNoticeBeside(tr("Delete senior keys successful"), ui->label_Title);
        qCDebug(lcUi) << "Delete successful";
        reloadSeniorKeyList();
    } else {
        qCDebug(lcUi) << "Delete faliled";
        m_notice->showNoticeBeside(tr("Delete senior keys failed"), ui->label_Title);
    }
}

// ---- edits --------------------------------------------------------------------------------------

void DSeniorKeysPage::storeCurrentRecord(const char* logLine, bool updateRow)
{
    // Writes the whole working copy, so callers change m_currentRecord first. They also make sure
    // that m_currentRow is set, because the fallback below looks the record up in the cache by its
    // index.
    const bool stored =
        CQuorinXML_SeniorKey_ModifyInfoItem(m_storePath.constData(), m_currentRecord.type, m_currentRecord);
    qCDebug(lcUi).noquote() << logLine << (stored ? "Modify successful" : "Modify faliled");
    if (stored) {
        if (updateRow && m_currentRow) m_currentRow->setSeniorKeyInfo(m_currentRecord);
        m_recordCache.insert(m_currentRecord.index, m_currentRecord);
        return;
    }
    // The cache holds what the file keeps: the editors, the canvas and the row go back to it.
    m_currentRecord = m_recordCache.value(m_currentRecord.index);
    // Restored whatever updateRow says.
    if (m_currentRow) m_currentRow->setSeniorKeyInfo(m_currentRecord);
    loadSeniorKeyEditors(m_currentRecord);
    m_notice->showNoticeBeside(tr("Modify senior keys failed"), ui->label_Title);
}

void DSeniorKeysPage::applyKeyText(const QString& keyText)
{
    // Turns the 1-based m_keySlot into the record's 0-based key position: DKS slots 1 to 4 become
    // 0 to 3, MT hold is 0 and click 1, and TGL has position 0 only. Changes memory only; the
    // caller stores.
    switch (m_currentRecord.type) {
        case seniorKey::kDks:
            seniorKey::setKeyText(m_currentRecord, m_keySlot - 1, keyText);
            // The canvas holds a record that onTheSeniorKeyInfoStuNeedUpdate_DKS later copies back
            // whole. Without this update the next canvas edit would bring the old key back.
            if (m_dksCanvas) m_dksCanvas->setSeniorKeyInfo(m_currentRecord);
            break;
        case seniorKey::kMt:
            seniorKey::setKeyText(m_currentRecord, m_keySlot == 2 ? 1 : 0, keyText);
            break;
        case seniorKey::kTgl:
            seniorKey::setKeyText(m_currentRecord, 0, keyText);
            m_currentRecord.value[seniorKey::kTglKeySet] = 1;
            break;
        default:
            break;
    }
}

void DSeniorKeysPage::onKeyListClicked(int keyDec, QString keyCharacter)
{
    if (!m_currentRow) return;  // no current record
    if (ui->radioButton_CombinationKeys->isChecked()) {
        recordCombinationKey(keyDec);
        return;
    }
    // The button shows the pick before the write. If the write fails, storeCurrentRecord reloads
    // the editors and the old name returns.
    if (m_currentKeyButton) m_currentKeyButton->setText(buttonText(keyCharacter));
    applyKeyText(QString::number(keyDec));
    storeCurrentRecord("DKS [SingleKey] K1K2K3K4", true);
}

void DSeniorKeysPage::recordCombinationKey(int keyDec)
{
    // Collects clicks into one combination: up to two modifiers, then an ordinary key that ends
    // it. For example 224, 225 and then key code 4 set bits 0 and 1, giving mask 3 and the stored
    // text "3,4". The first click of a round clears what an earlier, dropped round may have left
    // behind.
    if (!m_recordingCombination) {
        m_combinationNames.clear();
        m_combinationCount = 0;
        m_combinationMask = 0;
        m_combinationKey = 0;
        m_recordingCombination = true;
    }
    // 224 gives bit 0 and 231 gives bit 7; 223 gives -1 and 232 gives 8, both outside the range
    // and so treated as ordinary keys.
    const int bit = keyDec - kFirstModifierCode;
    const bool isModifier = bit >= 0 && bit < 8;
    if (!isModifier) {
        if (m_combinationNames.isEmpty()) return;  // a combination starts with a modifier
        // An ordinary key ends the round even when it is dropped on the next line, so the click
        // after it starts afresh.
        m_recordingCombination = false;
        if (!m_keyNames.contains(keyDec)) return;  // dropped; the button keeps the modifiers
        m_combinationKey = keyDec;
        addCombinationName(m_keyNames.value(keyDec));
        m_combinationNames.clear();
        m_combinationCount = 0;
        storeCombinationKey();
        return;
    }
    // Counts distinct names, so clicking the same modifier twice does not use up the second place.
    // A further modifier after two is ignored and the round goes on waiting for its ordinary key.
    if (m_combinationCount >= 2) return;  // at most two modifiers
    m_combinationMask |= 1 << bit;
    addCombinationName(seniorKey::modifierName(bit));
}

void DSeniorKeysPage::addCombinationName(QString name)
{
    // A repeated name is not added again, which matches the mask, where setting a bit twice
    // changes nothing. The button shows the combination as it grows, joined with plus signs.
    if (!m_combinationNames.contains(name)) m_combinationNames << name;
    m_combinationCount = m_combinationNames.size();
    if (m_currentKeyButton)
        m_currentKeyButton->setText(buttonText(m_combinationNames.join(QLatin1Char('+'))));
}

void DSeniorKeysPage::storeCombinationKey()
{
    // Zero in either part means there is no finished combination. Both are reset before the record
    // is written, so a second call stores nothing.
    if (m_combinationMask == 0 || m_combinationKey == 0) return;
    const QString keyText = QString::number(m_combinationMask) + "," + QString::number(m_combinationKey);
    m_combinationMask = 0;
    m_combinationKey = 0;
    applyKeyText(keyText);
    storeCurrentRecord("DKS [CombinationKeys] K1K2K3K4", true);
}

void DSeniorKeysPage::onOperateTypeChanged(int index)
{
    // Affects only the next "Create"; the record being edited and the page shown keep their type.
    m_createType = index;
}

void DSeniorKeysPage::onSksSelKeyChanged(int index)
{
    m_keySlot = index;
    m_currentKeyButton = keyButton(index);
}

void DSeniorKeysPage::onMtSelKeyChanged(int index)
{
    m_keySlot = index;
    // Slot 1 becomes button 5, the hold key, and slot 2 becomes button 6, the click key.
    m_currentKeyButton = keyButton(index + 4);
}

void DSeniorKeysPage::onSliderHoldDurationValue(int HoldDurationValue)
{
    ui->label_HoldDuration->setText(QString::number(HoldDurationValue * 10) + "ms");
}

void DSeniorKeysPage::onSliderHoldDurationReleased()
{
    // A slider value of 25 is stored as 250 ms, the reverse of the division in
    // loadSeniorKeyEditors.
    const int value = ui->horizontalSlider_HoldDuration->value();
    qCDebug(lcUi) << "-------------------------------- [Mouse Released] sliderCurVal:" << value;
    if (!m_currentRow) return;
    m_currentRecord.value[seniorKey::kValueTime] = value * 10;
    storeCurrentRecord("DKS [SingleKey SliderHoldDurationReleased] stu.ValueTime", true);
}

void DSeniorKeysPage::onDksPageMouseMovePointXY(int, int) {}

void DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS()
{
    if (!m_dksCanvas || !m_currentRow) return;  // nothing is being edited
    // The canvas record replaces the working copy whole, keys included, which is why key changes
    // are passed to the canvas as they happen.
    m_currentRecord = m_dksCanvas->getSeniorKeyInfo();
    storeCurrentRecord("DKS", false);
}

// ---- right-click clearing, explanation popup ----------------------------------------------------

void DSeniorKeysPage::mousePressEvent(QMouseEvent* event)
{
    // Buttons act on the left mouse button only and ignore a right press, which then travels up to
    // this dialog. The hovered number tells which key was meant; without one, or without a current
    // record, the press gets the default handling.
    if (event->button() != Qt::RightButton || m_hoveredKeyButton < 1 || !m_currentRow) {
        QDialog::mousePressEvent(event);
        return;
    }
    const int hovered = m_hoveredKeyButton;
    if (hovered <= 4) {
        seniorKey::setKeyText(m_currentRecord, hovered - 1, QString());
    } else if (hovered <= 6) {
        // Buttons 5 and 6 are key positions 0 and 1 of an MT record, hence the 5.
        seniorKey::setKeyText(m_currentRecord, hovered - 5, QString());
    } else {
        seniorKey::setKeyText(m_currentRecord, 0, QString());
        // Emptying the text alone is not enough, since loadSeniorKeyEditors goes by this flag when
        // it decides whether to show a key.
        m_currentRecord.value[seniorKey::kTglKeySet] = 0;
    }
    keyButton(hovered)->setText(QString());
    if (hovered <= 4 && m_dksCanvas) m_dksCanvas->setSeniorKeyInfo(m_currentRecord);
    storeCurrentRecord("DKS [SingleKey Qt::RightButton] K1K2K3K4", true);
}

bool DSeniorKeysPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const bool enter = event->type() == QEvent::Enter;
        if (watched == ui->toolButton_ExplainInfo) {
            if (enter)
                showExplainPopup();
            else if (m_explainPopup && m_explainPopup->isVisible())
                m_explainPopup->hide();
        } else {
            for (int hovered = 1; hovered <= 7; ++hovered) {
                if (watched != keyButton(hovered)) continue;
                // Leaving clears the number only if it still belongs to this button, so a leave
                // that arrives after the next button's enter does not erase the new one.
                if (enter)
                    m_hoveredKeyButton = hovered;
                else if (m_hoveredKeyButton == hovered)
                    m_hoveredKeyButton = -1;
            }
        }
    }
    // The events are only observed; the base class result lets the buttons still get their hover
    // handling.
    return QDialog::eventFilter(watched, event);
}

void DSeniorKeysPage::showExplainPopup()
{
    // Built on the first hover and reused afterwards, so the theme colour is read for the text
    // only that once.
    if (!m_explainPopup) {
        m_explainPopup = new ArrowWidget(0, this);
        auto* explain = new DSeniorKeysRecordExplainDia(1, this);
        explain->setWindowOpacity(1.0);
        // The text is light grey for the dark bubbles; on a light bubble it would not be readable.
        const QColor bubble = seniorKey::themeColour(DDataManager::instance()->getThemeColorInfo().AllBgColor,
                                                     255, QColor(Qt::black));
        // Lightness runs from 0 to 255, so this picks the brighter half. The recolouring replaces
        // a literal colour in the label's sheet and does nothing if that text is not there.
        if (bubble.lightness() > 128) {
            if (auto* label = explain->findChild<QLabel*>(QStringLiteral("label_KeyRecordExplain")))
                label->setStyleSheet(label->styleSheet().replace(QStringLiteral("204, 204, 204"),
                                                                 QStringLiteral("40, 40, 40")));
        }
        m_explainPopup->setSize(390, 290);
        m_explainPopup->setStartPos(348);
        m_explainPopup->setCenterWidget(explain);
    }
    QToolButton* icon = ui->toolButton_ExplainInfo;
    // At the icon's bottom centre minus (355, icon height - 11): the tip (348 + 7 from the left edge,
    // the border below the top) 26 pixels below the icon's top.
    m_explainPopup->placeBeside(icon, icon->mapToGlobal(QPoint(icon->width() / 2, 26)));
    m_explainPopup->show();
}

// ---- trigger points -----------------------------------------------------------------------------

void DSeniorKeysPage::onLickActivited_Stroke01(QString)
{
    // Both links lead to the same popup, which edits the two end points together, so the link text
    // is not needed.
    openStrokeConfigView();
}

void DSeniorKeysPage::onLickActivited_Stroke04(QString)
{
    openStrokeConfigView();
}

void DSeniorKeysPage::openStrokeConfigView()
{
    // A set m_strokeView means a popup is open; only one exists at a time, because its slots write
    // into the single current record.
    if (!m_currentRow || m_strokeView) return;
    m_strokeView = new DStrokeConfigView(this);
    m_strokeOverlay = dialogOverlay::dimUnder(this, m_strokeView);
    m_strokeOverlay->show();
    m_strokeOverlay->raise();
    // Loaded before the signals are connected, so nothing emitted while loading can come back as
    // an edit.
    m_strokeView->setSeniorKeyInfo(m_currentRecord);
    connect(m_strokeView, &DStrokeConfigView::sigTheStrokeConfigViewClose, this,
            &DSeniorKeysPage::onTheStrokeConfigViewClose);
    connect(m_strokeView, &DStrokeConfigView::sigTheDKSStrokeStuChanged, this,
            &DSeniorKeysPage::onTheDKSStrokeStuChanged);
    frameWindow::openCentred(m_strokeView, this);
}

void DSeniorKeysPage::onTheStrokeConfigViewClose()
{
    if (m_strokeOverlay) m_strokeOverlay->hide();
    // The check keeps a late close signal of an earlier popup from clearing the pointer to the
    // present one.
    if (sender() == m_strokeView) m_strokeView = nullptr;  // it deletes itself
}

void DSeniorKeysPage::onTheDKSStrokeStuChanged()
{
    // Ignores a change that comes from anything but the popup now open.
    if (!m_strokeView || sender() != m_strokeView) return;
    const seniorKeyInfoStu record = m_strokeView->getSeniorKeyInfo();
    // A record deleted or replaced underneath is not brought back into the editors.
    if (!m_currentRow || record.index != m_currentRecord.index || !m_recordCache.contains(record.index))
        return;
    // Only the first and fourth points are copied. Taking the whole record would overwrite keys
    // changed in this dialog since the popup received its copy.
    for (int point : {seniorKey::kTriggerFirst, seniorKey::kTriggerFirst + 3})
        m_currentRecord.value[point] = record.value[point];
    storeCurrentRecord("DKS trigger points", false);
    // Stored or not, the current record is now what the file holds; the popup shows it too.
    loadSeniorKeyEditors(m_currentRecord);
    m_strokeView->setSeniorKeyInfo(m_currentRecord);
    // A notice of a refused write takes the focus to this dialog: the popup the user works in keeps it.
    windowSystem::activate(m_strokeView);
}

// ---- closing ------------------------------------------------------------------------------------

void DSeniorKeysPage::on_pushButton_Close_clicked()
{
    close();
}

void DSeniorKeysPage::reject()
{
    // Escape reaches a dialog as reject(). Sending it through close() makes it run closeEvent, and
    // so the reporting there, like the close button does.
    close();
}

void DSeniorKeysPage::closeEvent(QCloseEvent* event)
{
    qCDebug(lcUi)
        << "------------------------- *** [DSeniorKeysPage] closeEvent *** -------------------------";
    event->accept();
    // A close event can arrive again before the deferred deletion takes place. The flag is set
    // before anything is closed or emitted, so a close triggered from those steps stops here as
    // well.
    if (m_closeReported) return;
    m_closeReported = true;
    if (m_strokeView) m_strokeView->close();
    // The list change goes out before the closing signal, so directly connected receivers hear of
    // the new keys before they hear that the dialog has closed.
    if (m_changed) DDataManager::instance()->emitSeniorKeysListChanged();
    emit sigSeniorKeysPageClose();
}

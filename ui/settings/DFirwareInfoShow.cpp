/*
 * Lists firmware texts of connected devices in a dialog that fills itself shortly after
 * construction. A single-shot timer starts onLoadingFirmwareInfo(), which collects a pair of texts
 * per readable device in a sorted map and hands it to addInfoRows(); that replaces the rows and
 * fits the window's width to them. The row layout must end with a spacer, because new rows are
 * inserted just before its last item.
 */
#include "ui/settings/DFirwareInfoShow.h"

#include <QTimer>

#include <cstring>
#include <string>
#include <vector>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui/settings/DFirwareInfoItem.h"
#include "ui_DFirwareInfoShow.h"
#include "widgets/languageWatch.h"
#include "widgets/layoutRows.h"
#include "widgets/themeStyle.h"

namespace {

constexpr int kMinimumWidth = 350;

QString firmwareText(const char (*texts)[64], int index)
{
    // strnlen() stops at 64 bytes, so a text that fills its slot without a terminating zero is
    // still read within its bounds.
    return QString::fromLatin1(texts[index], static_cast<int>(strnlen(texts[index], 64)));
}

}  // namespace

DFirwareInfoShow::DFirwareInfoShow(QWidget* parent) : QDialog(parent), ui(new Ui::DFirwareInfoShow)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const auto setTexts = [this] { setWindowTitle(tr("Firmware Info")); };
    setTexts();
    onLanguageChange(this, setTexts);
    setFixedSize(kMinimumWidth, 370);
    ui->frame_26->hide();
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    ui->frame_2->setStyleSheet(QString("QFrame#frame_2{border: none; border-top: 2px solid %1;}")
                                   .arg(themeStyle::css(theme.SettingsBorderColor)));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QString("QWidget#scrollAreaWidgetContents_2{background-color: %1;}")
            .arg(themeStyle::css(theme.SettingsBgColor)));
    // The delay lets the window appear before the devices are read in the GUI thread. With this as
    // context, the call is dropped when the dialog is destroyed first.
    QTimer::singleShot(200, this, &DFirwareInfoShow::onLoadingFirmwareInfo);
}

DFirwareInfoShow::~DFirwareInfoShow()
{
    delete ui;
}

QString DFirwareInfoShow::infoTextOf(const char (*texts)[64])
{
    return firmwareText(texts, 0) + firmwareText(texts, 1) + firmwareText(texts, 2) + firmwareText(texts, 3) +
           "," + firmwareText(texts, 4);
}

QString DFirwareInfoShow::secondTextOf(const char (*texts)[64])
{
    return firmwareText(texts, 6) + "---" + firmwareText(texts, 7);
}

void DFirwareInfoShow::onLoadingFirmwareInfo()
{
    std::vector<std::string> paths;
    CQuorinHid_GetHidInfoList(&paths);
    QMap<QString, QString> rows;
    for (const std::string& path : paths) {
        hidStuInfo device;
        hidFirmwareInfoStu firmware;
        std::memset(&device, 0, sizeof device);
        std::memset(&firmware, 0, sizeof firmware);
        // A device that cannot be read gets no row. Zeroing both structs anew for each path keeps
        // one device's texts from showing up under the next.
        if (!CQuorinHid_GetHidAndFirmwareInfoStu(path.c_str(), &device, &firmware)) continue;
        // insert() replaces the value of an equal key, so two devices with the same information
        // text give one row with the second text of the later one.
        rows.insert(infoTextOf(firmware.text), secondTextOf(firmware.text));
    }
    addInfoRows(rows);
}

void DFirwareInfoShow::clearInfoRows()
{
    layoutRows::clearBeforeSpacer(ui->verticalLayout_17);
}

void DFirwareInfoShow::addInfoRows(const QMap<QString, QString>& rows)
{
    clearInfoRows();
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it) {
        auto* item = new DFirwareInfoItem(ui->scrollAreaWidgetContents_2);
        item->setInfoTexts(it.key(), it.value());
        // With the spacer alone count() is 1 and the first row lands at 0, the next at 1.
        ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, item);
    }
    // The window widens to its longest row (a version with its check code), never below 350 px.
    int rowWidth = 0;
    for (DFirwareInfoItem* item : ui->scrollAreaWidgetContents_2->findChildren<DFirwareInfoItem*>())
        rowWidth = qMax(rowWidth, item->sizeHint().width());
    // What the window needs besides the rows. At 350 with 330 for the contents it is 20, so a row
    // of 400 gives 420, while one of 200 leaves the window at 350.
    const int around = width() - ui->scrollAreaWidgetContents_2->width();
    setFixedWidth(qMax(kMinimumWidth, rowWidth + around));
}

QList<DFirwareInfoItem*> DFirwareInfoShow::rows() const
{
    QList<DFirwareInfoItem*> out;
    QLayout* layout = ui->verticalLayout_17;
    // The spacer has no widget, so its null pointer fails the cast and it is left out.
    for (int i = 0; i < layout->count(); ++i)
        if (auto* item = qobject_cast<DFirwareInfoItem*>(layout->itemAt(i)->widget())) out.append(item);
    return out;
}

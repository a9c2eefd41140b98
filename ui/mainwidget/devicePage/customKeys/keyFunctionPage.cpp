/*
 * Loads and stores one key's function record in a profile file through the device library. A load
 * copies the current key and profile from DDataManager, resets the controls and shows the record
 * only when its type is in the page's range. A save uses that copied context, not the data
 * manager's present values, so a load has to come first. Pages without controls of their own get a
 * label that the same reset and show steps fill.
 */
#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionStyles.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/storeWrite.h"
#include "widgets/themeStyle.h"

keyFunctionPage::keyFunctionPage(int firstType, int lastType, QWidget* parent)
    : QWidget(parent), m_firstType(firstType), m_lastType(lastType)
{
}

void keyFunctionPage::retranslatePage()
{
    // The label falls back to the bare title; the detail line returns with the next load.
    if (m_placeholder) resetControls();
}

void keyFunctionPage::applyThemeStyle()
{
    if (!m_placeholder) return;
    m_placeholder->setObjectName("label_Placeholder");
    themeStyle::setSheet(
        m_placeholder,
        keyFunctionStyle::titleLabel("label_Placeholder", DDataManager::instance()->getThemeColorInfo()));
    m_placeholder->setFont(keyFunctionStyle::themeFont(12));
}

bool keyFunctionPage::selectKeyRecord(const QByteArray& path, int profileIndex, int keyCode,
                                      keyOperateInfo* info)
{
    std::memset(info, 0, sizeof *info);
    // The "-1" texts are preset because the query's own result is not used: if keyText still reads
    // -1 afterwards, the key has no record.
    std::strcpy(info->keyText, "-1");
    std::strcpy(info->operateType, "-1");
    CQuorinXML_SelectProFileKeyOperateInfo(path.constData(), decText(profileIndex).constData(),
                                           decText(keyCode).constData(), info);
    return readInt(info->keyText) != -1;
}

void keyFunctionPage::refreshKeyContext()
{
    DDataManager* data = DDataManager::instance();
    m_keyCode = data->getCurrentKeyCode();
    m_keyText = data->getCurrentKeyText();
    m_profileIndex = data->getCurrentProfileIndex();
    m_profileXmlPath = data->getProfileXmlPath();
}

void keyFunctionPage::loadCurrentKeyInfo()
{
    // The context comes first, since overrides of resetControls() read keyCode() and keyText().
    refreshKeyContext();
    resetControls();
    keyOperateInfo info{};
    if (!selectKeyRecord(m_profileXmlPath, m_profileIndex, m_keyCode, &info)) return;
    // A page built for 20..27 stays in its reset state when the record's type is 30.
    if (!showsType(readInt(info.operateType))) return;
    showRecord(info);
}

bool keyFunctionPage::saveKeyRecord(int operateType, const QByteArray& value1, const QByteArray& value2,
                                    const QByteArray& value3)
{
    // Named locals keep the bytes alive for both library calls, which take bare pointers.
    const QByteArray prof = decText(m_profileIndex);
    const QByteArray code = decText(m_keyCode);
    const QByteArray text = m_keyText.toUtf8();
    // The old record goes and the new one comes in one write: the key never loses its function
    // to a write that fails half-way.
    const bool stored = storeWrite::inOneWrite(m_profileXmlPath, [&] {
        // False when the key has no record yet: nothing to drop then.
        CQuorinXML_DeleteProFileMacroWithKeyInfoItem(m_profileXmlPath.constData(), prof.constData(),
                                                     code.constData(), text.constData());
        // Only the add decides whether the write counts as stored; the delete's result is ignored.
        return CQuorinXML_AddProFileMacroWithKeyInfoItem(
            m_profileXmlPath.constData(), prof.constData(), code.constData(), text.constData(),
            decText(operateType).constData(), value1.constData(), value2.constData(), value3.constData());
    });
    if (!stored) {
        emit sigCustomKeyInfoSaveFailed(operateType, 1);
        // The reload replaces the user's unsaved choice in the controls with the stored record.
        loadCurrentKeyInfo();
        return false;
    }
    emit sigShoudUpdateKeyboard(m_keyCode);
    emit sigCustomKeyInfoSaveSuccessful();
    return true;
}

void keyFunctionPage::showPlaceholder(const char* title)
{
    // Only the pointer is kept, so the title must outlive the page, as a string literal does.
    m_placeholderTitle = title;
    // A widget takes one layout, so a second call reuses the label and just changes the title.
    if (!m_placeholder) {
        m_placeholder = new QLabel(this);
        m_placeholder->setAlignment(Qt::AlignCenter);
        m_placeholder->setWordWrap(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(3, 3, 3, 3);
        layout->addWidget(m_placeholder);
    }
    resetControls();
}

void keyFunctionPage::showPlaceholderDetail(const QString& detail)
{
    if (m_placeholder) m_placeholder->setText(placeholderTitle() + "\n" + detail);
}

QString keyFunctionPage::placeholderTitle() const
{
    return QCoreApplication::translate(metaObject()->className(), m_placeholderTitle);
}

void keyFunctionPage::resetControls()
{
    if (m_placeholder) m_placeholder->setText(placeholderTitle());
}

void keyFunctionPage::showRecord(const keyOperateInfo& info)
{
    if (!m_placeholder) return;
    DDataManager* data = DDataManager::instance();
    const QString name = data->getKeyFunctionText(info);
    // This call is given no record, so it has to follow getKeyFunctionText() for the same one.
    const QString detail = data->getKeyFunctionDetail();
    showPlaceholderDetail(detail.isEmpty() ? name : QString("%1: %2").arg(name, detail));
}

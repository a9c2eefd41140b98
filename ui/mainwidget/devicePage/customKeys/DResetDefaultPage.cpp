/*
 * Deletes the selected key's record from a settings file so that the key goes back to its default,
 * together with the bound macro copy when no other record needs it. The press-depth choice is
 * first turned into a file path and a profile index, held in two members, and the confirm step
 * works on that pair alone. Resetting the page therefore has to refresh the pair as well as the
 * controls. Both deletions run inside a single store write, and the outcome leaves the page as
 * signals.
 */
#include "ui/mainwidget/devicePage/customKeys/DResetDefaultPage.h"

#include <QButtonGroup>

#include <cstring>
#include <string>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/storeWrite.h"
#include "ui_DKeyConfirmPage.h"

namespace {

// A record field as a terminated string, even when the store filled it to the end.
template <std::size_t N>
std::string fieldText(const char (&field)[N])
{
    // strnlen stops at N, so a char[4] filled with "1234" and no terminator gives four characters
    // instead of a read past the array.
    return std::string(field, strnlen(field, N));
}

}  // namespace

DResetDefaultPage::DResetDefaultPage(QWidget* parent)
    : keyConfirmPage(KeyOperate_None, KeyOperate_None, QT_TRANSLATE_NOOP("DResetDefaultPage", "Default"),
                     parent),
      m_pressDepthGroup(new QButtonGroup(this))
{
    setObjectName("DResetDefaultPage");
    form()->label_KeyChar->setText("A");
    form()->pushButton_Cancel->hide();
    form()->pushButton_OK->setFixedSize(165, 30);
    m_pressDepthGroup->addButton(form()->radioButton_LightPress, 0);
    m_pressDepthGroup->addButton(form()->radioButton_HeavyPress, 1);
    form()->radioButton_LightPress->setChecked(true);
    connect(m_pressDepthGroup, &QButtonGroup::idClicked, this, &DResetDefaultPage::onCurIndexChanged_ModeSel);
    // setChecked does not raise idClicked, so the slot is called by hand to give the restore
    // target its first values.
    onCurIndexChanged_ModeSel(0);
}

void DResetDefaultPage::clearCurrentKey()
{
    forgetCurrentKey();
    resetControls();
}

void DResetDefaultPage::setPressDepthSelectorVisible(bool visible)
{
    Q_UNUSED(visible);
    form()->frame_Top2->hide();
}

void DResetDefaultPage::onCurIndexChanged_ModeSel(int selIndex)
{
    DDataManager* data = DDataManager::instance();
    if (selIndex == 0) {
        m_restoreProfileIndex = data->getCurrentProfileIndex();
        m_restorePath = data->getProfileXmlPath();
    } else {
        m_restoreProfileIndex = 1;
        m_restorePath = data->getMagneticProfileXmlPath();
    }
}

void DResetDefaultPage::resetControls()
{
    keyConfirmPage::resetControls();
    form()->frame_Top2->hide();
    form()->radioButton_LightPress->setChecked(true);
    // Reads the path and profile index again, since the current profile may have changed since the
    // page was last loaded.
    onCurIndexChanged_ModeSel(0);
}

void DResetDefaultPage::onConfirmed()
{
    if (keyCode() == -1) {
        emit sigCustomKeyInfoSaveFailed(KeyOperate_Unknow, 0);
        return;
    }
    const QByteArray prof = decText(m_restoreProfileIndex);
    // Borrows the bytes of m_restorePath: the member must not be assigned again before the last
    // use of path below.
    const char* path = m_restorePath.constData();
    keyOperateInfo info{};
    // A key without a record has nothing to delete; it skips the block and still reports success.
    if (selectKeyRecord(m_restorePath, m_restoreProfileIndex, keyCode(), &info)) {
        // The macro's copy and the key's record go in one write: the key never points at a copy
        // that is gone.
        const bool kept = storeWrite::inOneWrite(m_restorePath, [&] {
            // A count of 1 means this key's record is the only one naming the macro. With 2,
            // another key still needs the copy and it stays.
            if (readInt(info.operateType) == KeyOperate_Macro &&
                CQuorinXML_GetProFileValueNum(path, prof.constData(), fieldText(info.operateType).c_str(),
                                              fieldText(info.value3).c_str()) == 1) {
                // False when the profile holds no copy of the macro: nothing to drop then.
                const QByteArray macro = decText(readInt(info.value3));
                // For a value3 of 7 the node is identified by "7" and the name "Macro7".
                CQuorinXML_DeleteProFileBindMacroNode(path, prof.constData(), macro.constData(),
                                                      QByteArray("Macro" + macro).constData());
            }
            // The store matches the delete by key code; the key text goes as Latin-1.
            return CQuorinXML_DeleteProFileMacroWithKeyInfoItem(
                path, prof.constData(), decText(keyCode()).constData(), keyText().toLatin1().constData());
        });
        // Only the deletion of the key's record decides this result. The failure carries 1 here,
        // against 0 when no key was selected.
        if (!kept) {
            emit sigCustomKeyInfoSaveFailed(KeyOperate_Unknow, 1);
            return;
        }
    }
    emit sigShoudUpdateKeyboard(keyCode());
    emit sigCustomKeyInfoSaveSuccessful();
}

// Shared by the macro editor tests: a store in a temporary folder, the US key maps the soft
// keyboard would set, a stand-in owner of the input hook and an editor whose clock and file
// dialogs the test answers.
#pragma once

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"
#include "devicelib/sdk_api.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/macro/macroEventBuilder.h"

namespace macroFixture {

// Virtual-key codes and key codes of a few keys of the US layout.
inline void setUsKeyMaps()
{
    DDataManager::instance()->setQtKeyMap({{65, 4},
                                           {66, 5},
                                           {67, 6},
                                           {68, 7},
                                           {69, 8},
                                           {999, 40},
                                           {998, 88},
                                           {103, 95},
                                           {36, 74},
                                           {160, 225},
                                           {162, 224},
                                           {32, 44},
                                           {27, 41}});
    DDataManager::instance()->setKeyCharMap({{4, "A"},
                                             {5, "B"},
                                             {6, "C"},
                                             {7, "D"},
                                             {8, "E"},
                                             {40, "Enter"},
                                             {88, "Ent"},
                                             {95, "7"},
                                             {74, "Home"},
                                             {225, "Shift"},
                                             {224, "Ctrl"},
                                             {44, "Space"},
                                             {41, "Esc"}});
}

// Once per test program: the hook's message types for queued signals and the US key maps.
inline void setUpEditorTests()
{
    qRegisterMetaType<WPARAM>("WPARAM");
    qRegisterMetaType<LPARAM>("LPARAM");
    setUsKeyMaps();
}

// One stored event as "mark,delay,type,keyCode,codeName,operateExplain".
inline QString describe(const macroEventInfo& e)
{
    using macroEvents::fieldText;
    return QStringList{fieldText(e.mark),    fieldText(e.delay),    fieldText(e.type),
                       fieldText(e.keyCode), fieldText(e.codeName), fieldText(e.operateExplain)}
        .join(',');
}

// A key of the input hook as the recorder hears it: virtual-key code, press or release.
inline void key(int vk, bool press, int hookFlag = 0)
{
    DDataManager::instance()->emitMacroKeyboardEvent(vk, 0, press ? 1 : 0,
                                                     press ? hookFlag : hookFlag | 0x80);
}
inline void sendTo(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers the editor's hook requests as the hook's owner does; with a real hook object when given.
class HookOwner : public QObject {
public:
    explicit HookOwner(WindowsHookInterface* hook = nullptr) : m_hook(hook)
    {
        connect(
            DDataManager::instance(), &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
            [this](bool start) {
                bool result = true;
                if (m_hook) {
                    m_hook->stopHook();
                    result = !start || m_hook->startHook(1) == 1;
                } else if (start) {
                    result = refuse ? false : true;
                }
                running = start && result;
                start ? ++starts : ++stops;
                DDataManager::instance()->setMacroHookResult(result);
            },
            Qt::DirectConnection);
    }
    bool refuse = false;
    bool running = false;
    int starts = 0;
    int stops = 0;

private:
    WindowsHookInterface* m_hook = nullptr;
};

// The editor with a settable clock and file-dialog answers.
class Page : public DMacroPage {
public:
    using DMacroPage::DMacroPage;
    std::uint32_t tick = 5000;
    QString exportDirectory;
    QString importFile;

protected:
    std::uint32_t tickNow() const override { return tick; }
    QString chooseExportDirectory() override { return exportDirectory; }
    QString chooseImportFile() override { return importFile; }
};

struct Store {
    QTemporaryDir dir;
    QByteArray path = (dir.path() + "/appMacro.xml").toLocal8Bit();

    Store() { CQuorinXML_CreateXMLFile(path.constData()); }

    void create(int index, const QString& name) const
    {
        QVERIFY(CQuorinXML_CreateMacroXmlParentNode(path, QByteArray::number(index), name.toUtf8()));
    }
    void append(int index, const std::vector<macroEventInfo>& events) const
    {
        QVERIFY(CQuorinXML_AddKeyOrMouseEventItem(path, events, QByteArray::number(index)));
    }
    // A macro of key pairs pressed and released in turn: A↓ A↑ B↓ B↑ ..., marks from 1.
    void pairs(int index, int count, int delay = 10) const
    {
        std::vector<macroEventInfo> events;
        for (int i = 0; i < count; ++i) {
            const QString cap(QChar('A' + i % 5));
            events.push_back(macroEvents::makeEvent(i + 1, delay, "key", 4 + i % 5, cap, "down"));
            events.push_back(macroEvents::makeEvent(i + 1, delay, "key", 4 + i % 5, cap, "up"));
        }
        append(index, events);
    }
    QStringList events(int index) const
    {
        std::vector<macroEventInfo> list;
        CQuorinXML_SelectAllKeyOrMouseEvent(path, QByteArray::number(index), &list);
        QStringList out;
        for (const macroEventInfo& e : list) out << describe(e);
        return out;
    }
    QStringList macros() const
    {
        std::vector<macroNodeInfo> list;
        CQuorinXML_SelectMacroAllNodes(path, &list);
        QStringList out;
        for (const macroNodeInfo& m : list)
            out << QString::fromStdString(m.index) + ":" + QString::fromStdString(m.name);
        return out;
    }
    QByteArray bytes() const
    {
        QFile file(QString::fromLocal8Bit(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

template <typename T>
T* child(QWidget* page, const char* name)
{
    T* found = page->findChild<T*>(QString::fromLatin1(name));
    if (!found) qWarning("no child %s", name);
    return found;
}

// The rows of one of the editor's lists in display order.
template <typename Row>
QList<Row*> rows(QWidget* page, const char* layoutOwner)
{
    QList<Row*> out;
    QLayout* layout = child<QWidget>(page, layoutOwner)->layout();
    for (int i = 0; i < layout->count(); ++i)
        if (auto* row = qobject_cast<Row*>(layout->itemAt(i)->widget())) out << row;
    return out;
}
inline QList<DCatchKeyAndMouseItem*> eventRows(QWidget* page)
{
    return rows<DCatchKeyAndMouseItem>(page, "scrollAreaWidgetContents_3");
}
inline QList<DMacroListItem*> macroRows(QWidget* page)
{
    return rows<DMacroListItem>(page, "scrollAreaWidgetContents_2");
}
// Rows as "mark op code" for a compact comparison with the store.
inline QStringList shown(QWidget* page)
{
    QStringList out;
    for (DCatchKeyAndMouseItem* row : eventRows(page))
        out << row->getMark() + row->getOperateExplain().left(1) + row->getKeyCode();
    return out;
}
inline QStringList storedShort(const QStringList& events)
{
    QStringList out;
    for (const QString& e : events) {
        const QStringList f = e.split(',');
        out << f[0] + f[5].left(1) + f[3];
    }
    return out;
}

// A press on the event row at the given position, which selects it.
inline void selectRow(QWidget* page, int position)
{
    QTest::mousePress(eventRows(page).at(position), Qt::LeftButton, {}, QPoint(300, 20));
}
// The editor's total time of the shown macro, and the name of the event list's page shown.
inline QString totalText(QWidget* page)
{
    return child<QLabel>(page, "label_TotalTime")->text();
}
inline QString currentPage(QWidget* page)
{
    return child<QStackedWidget>(page, "stackedWidget_2")->currentWidget()->objectName();
}

// A release on the record control, after the pointer entered it; the pointer then leaves.
inline void toggleRecord(QWidget* page, bool leaveAfter = true)
{
    auto* frame = child<QWidget>(page, "frame_Record");
    sendTo(frame, QEvent::Enter);
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(10, 10));
    if (leaveAfter) sendTo(frame, QEvent::Leave);
}
inline void click(QWidget* page, const char* name)
{
    QTest::mouseClick(child<QAbstractButton>(page, name), Qt::LeftButton);
}

// Waits until the editor filled its list after construction.
inline bool waitForList(QWidget* page)
{
    auto* stack = child<QStackedWidget>(page, "stackedWidget_2");
    return QTest::qWaitFor([&] {
        return !macroRows(page).isEmpty() ||
               stack->currentWidget()->objectName() == QLatin1String("page_isEmpty");
    });
}

inline std::unique_ptr<Page> openPage(const Store& store)
{
    auto page = std::make_unique<Page>();
    page->setMacroXmlPath(store.path.constData());
    page->show();
    if (!waitForList(page.get())) qWarning("macro list not loaded");
    return page;
}

}  // namespace macroFixture

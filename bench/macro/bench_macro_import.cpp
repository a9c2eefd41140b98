// The macro editor with an imported macro of many events: the import itself (file read and checked,
// store written, list reloaded) and a click on the new macro, which shows every event as a row;
// both timed up to the end of the event processing they cause (layout and paint), and a scroll
// through the whole list. QT_QPA_PLATFORM=offscreen works.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/macro/macroEventBuilder.h"
#include "ui/macro/macroExchangeFile.h"

namespace {

// Each event count gets one exchange file, and each run gets a new store with one macro and a new
// page on it. The import button is clicked, the row of the imported macro is picked out and
// selected, and its list is scrolled, each step with its own clock. One sample per run goes into
// three vectors, whose medians are printed per count.
constexpr int kRuns = 5;

class Page : public DMacroPage {
public:
    using DMacroPage::DMacroPage;
    // Has to be set before the import button is clicked, since chooseImportFile() returns it as it
    // stands.
    QString importFile;

protected:
    QString chooseImportFile() override { return importFile; }
};

// Reads the clock after the queue has been worked through twice; the second pass picks up work
// that the first one scheduled.
double settle(const QElapsedTimer& clock)
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

// Sorts its own copy, so the caller's order stays. With five runs, index 5 / 2 = 2 is the third
// smallest; an empty vector has no such element.
double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DDataManager::instance()->setQtKeyMap({{65, 4}});
    QTemporaryDir dir;
    for (int events : {40, 298, 1000}) {
        std::vector<macroEventInfo> list;
        // Down and up alternate and share a first argument: i = 0 and 1 give 1, i = 2 and 3 give
        // 2.
        for (int i = 0; i < events; ++i)
            list.push_back(macroEvents::makeEvent(i / 2 + 1, 10, "key", 4, "A", i % 2 ? "up" : "down"));
        const QString file = dir.filePath(QString("long%1.xml").arg(events));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(macroExchange::write("1", "m", list));
        out.close();

        std::vector<double> import, show, scroll;
        for (int run = 0; run < kRuns; ++run) {
            const QByteArray store =
                QFile::encodeName(dir.filePath(QString("store%1-%2.xml").arg(events).arg(run)));
            CQuorinXML_CreateXMLFile(store.constData());
            // The store starts with macro 1, which is why the imported one is looked for as "2"
            // below.
            CQuorinXML_CreateMacroXmlParentNode(store.constData(), "1", "first");
            auto* page = new Page;
            page->setMacroXmlPath(store.constData());
            page->importFile = file;
            page->show();
            if (!QTest::qWaitForWindowExposed(page)) return 1;
            QCoreApplication::processEvents();

            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Import"), Qt::LeftButton);
            import.push_back(settle(clock));

            DMacroListItem* row = page->findChildren<DMacroListItem*>().last();
            for (DMacroListItem* r : page->findChildren<DMacroListItem*>())
                if (r->macroIndex() == "2") row = r;
            // The signal is emitted directly, so the time covers what its receivers do and not the
            // mouse handling of the row.
            clock.restart();
            emit row->sigMacroItemMouseClicked(row->macroIndex(), row->macroName());
            show.push_back(settle(clock));

            auto* area = page->findChild<QScrollArea*>("scrollArea_3");
            clock.restart();
            for (int value = 0; value <= area->verticalScrollBar()->maximum();
                 value += area->viewport()->height())
                area->verticalScrollBar()->setValue(value), QCoreApplication::processEvents();
            scroll.push_back(settle(clock));
            // Removed before the next run, so that pages don't pile up and take part in later
            // event processing.
            delete page;
        }
        std::printf(
            "%5d events: import %8.1f ms   show %8.1f ms   scroll through %8.1f ms   (median of %d)\n",
            events, median(import), median(show), median(scroll), kRuns);
    }
    return 0;
}

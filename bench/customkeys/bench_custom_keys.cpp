// Key-customisation tab figures: building the page (the Default function page; the others are built
// when first reached), the first switch to each function page (which builds it, with the on-screen
// keyboard of the capture pages), a key click in the keyboard view up to the loaded function page (a profile
// file with 100 key records), and one load of the on-screen keyboard's layout. QT_QPA_PLATFORM=offscreen
// works.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

namespace {

void report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s median %7.3f ms   p90 %7.3f ms   max %7.3f ms   (%zu runs)\n", what, ms[ms.size() / 2],
                ms[ms.size() * 9 / 10], ms.back(), ms.size());
}

template <typename F>
std::vector<double> timeRuns(int runs, F&& f)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        f(i);
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DDataManager* data = DDataManager::instance();
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("appProfile_Default.xml"));
    CQuorinXML_CreateXMLFile(path.constData());
    CQuorinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
    const int types[] = {0, 3, 4, 6, 9, 23, 40};
    for (int key = 4; key < 104; ++key)
        CQuorinXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", decText(key).constData(), "K",
                                                  decText(types[key % 7]).constData(), "1", "1", "5");
    data->setProfileXmlPath(path);
    data->setCurrentProfileIndex(1);

    report("build the page", timeRuns(20, [](int) { DCustomKeysPage page; }));

    data->setCurrentKey(4, "K");
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 30, 40}) {
        const QByteArray what = "first switch to function page " + QByteArray::number(code);
        std::vector<double> ms;
        for (int run = 0; run < 10; ++run) {
            DCustomKeysPage fresh;
            QElapsedTimer clock;
            clock.start();
            fresh.onCurIndexChanged_Key(code);
            ms.push_back(clock.nsecsElapsed() / 1e6);
        }
        report(what.constData(), ms);
    }

    DCustomKeysPage page;
    page.setProfileXmlPath(path.constData());
    page.setCurrentProfileIndex(1);
    report("key click to loaded function page", timeRuns(200, [&](int i) {
               const int key = 4 + i % 100;
               data->setCurrentKey(key, "K");
           }));

    DSoftKeyboardPage keyboard;
    report("on-screen keyboard layout load", timeRuns(50, [&](int) {
               keyboard.loadKeyboardInfo("QK108");
               QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
           }));
    return 0;
}

// Lighting tab figures against a profile in a temporary directory and a simulated QK108: one
// committed setting (store write and effect report queued), entering the tab, one repaint of the
// colour wheel and one custom-light send. Run with QUORIN_DEVICE_BACKEND=sim and
// QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lights/SVColorArea.h"
#include "widgets/sliderCustomWidget.h"

namespace {

// Median time of one run of the action, in microseconds.
double medianMicros(int runs, const std::function<void(int)>& action)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        // Started anew for each run, so storing the previous time is not measured.
        clock.start();
        action(i);
        times.push_back(clock.nsecsElapsed() / 1000.0);
    }
    std::sort(times.begin(), times.end());
    // An odd number of runs has a true middle value: 101 runs give index 50. At least one run is
    // needed, as an empty list has no element to return.
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DDataManager::instance();
    quorinsim::reset(false);
    // The directory and the store in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QByteArray store = QFile::encodeName(dir.filePath("appProfile_Default.xml"));
    CQuorinXML_CreateXMLFile(store.constData());
    CQuorinXML_CreateProFileXmlParentNode(store.constData(), "1", "Profile1", 0);
    CQuorinXML_ModifyXMLFileProfileIndex(store.constData(), 1);
    // Five custom lights, of which the first two are in use at positions 0 and 1; the other three
    // carry -1.
    for (int i = 0; i < 5; ++i)
        CQuorinXML_AddProFileCustomLightNode(store.constData(), "1", QByteArray::number(i).constData(),
                                             "Light", i < 2 ? "Using" : "UnUsing", i < 2 ? i : -1);

    const std::string path = quorinsim::plug("QK108");
    MainHidInterFace hid(1, "QK108");
    if (hid.openHid(QString::fromStdString(path)) != 0) {
        std::printf("cannot open the simulated keyboard (QUORIN_DEVICE_BACKEND=sim?)\n");
        return 1;
    }
    hid.start();
    lightSupportInfo keyboard, side;
    keyboard.lightTypeList = {0, 3, 1, 2, 9, 5, 4, 14, 15, 7, 8, 6, 11, 16, 12, 100, 10};
    keyboard.speedMax = keyboard.brightnessMax = 4;
    side.lightTypeList = {0, 4, 1, 2, 3, 5};
    side.speedMax = side.brightnessMax = 4;

    DLightsConfigPage page;
    page.setCurrentProfileIndex(1);
    page.setProfileXmlPath(store);
    page.setHidInterface(&hid);
    page.setLightSupportInfo(keyboard, side);
    CQuorinXML_ModifyProFileMouseLightUsingIndex(store.constData(), "1", 0, 2);
    page.show();
    // Waits until the window is really exposed, for at least a second in the worst case (200
    // rounds with 5 ms of sleep), and then goes on either way.
    for (int i = 0; i < 200 && !(page.windowHandle() && page.windowHandle()->isExposed()); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(5);
    }
    page.enterLightsPage();

    // Emitting the slider's signal takes the path of a user's change without mouse events. The
    // value cycles through 0 to 4, so two runs in a row never commit the same one.
    const double commit =
        medianMicros(101, [&](int i) { emit page.brightnessSlider()->sigBackCurrentPositionNum(i % 5); });
    // This and the commit figure include the store in the temporary directory, so they depend on
    // its file system.
    const double enter = medianMicros(21, [&](int) { page.enterLightsPage(); });
    // Drawn into an image: the same drawing as on screen, without the window system's timing.
    QImage target(page.colorArea()->size(), QImage::Format_ARGB32_Premultiplied);
    const double repaint = medianMicros(201, [&](int) { page.colorArea()->render(&target); });
    // Selected once outside the timing, so that the figure below holds only the send.
    page.selectCustomLightFromDevice(0, 10, 0);
    const double custom = medianMicros(21, [&](int) { page.sendUsingCustomLight(); });

    std::printf("lighting tab, QK108 simulated, medians:\n");
    std::printf("  committed setting (store + 0x06 queued)  %8.0f us\n", commit);
    std::printf("  entering the tab                         %8.0f us\n", enter);
    std::printf("  colour wheel repaint                     %8.1f us\n", repaint);
    std::printf("  custom light sent (8 x 0x08 + 0x06)      %8.0f us\n", custom);
    // Detaches the page from the transport while both still exist; page, declared later, is
    // destroyed before hid.
    page.setHidInterface(nullptr);
    return 0;
}

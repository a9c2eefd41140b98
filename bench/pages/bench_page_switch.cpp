// Tab switches of the device page with a simulated magnetic keyboard selected: the first switch to
// the performance and trigger pages (which builds them), a switch to the lighting page (built with
// the device page), and later switches to each. A switch is timed up to the end of the event
// processing it causes (layout and paint). QT_QPA_PLATFORM=offscreen works.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devicelib/sim_control.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

namespace {

constexpr int kRuns = 10;

void report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %7.2f ms   max %7.2f ms   (%zu runs)\n", what, ms[ms.size() / 2], ms.back(),
                ms.size());
}

double timedSwitch(DDevicePage* page, int tab)
{
    QElapsedTimer clock;
    clock.start();
    page->onCurIndexChangedMainPage(tab);
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    // A data folder of its own: every run selects a keyboard this folder has never seen.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath("state")));
    qputenv("QUORIN_DEVICE_BACKEND", "sim");
    QApplication app(argc, argv);

    const std::pair<int, const char*> switches[] = {{2, "first switch to performance (built)"},
                                                    {4, "first switch to trigger (built)"},
                                                    {1, "first switch to lighting (built at start)"},
                                                    {0, "back to key customisation"},
                                                    {2, "second switch to performance"},
                                                    {4, "second switch to trigger"}};
    std::map<int, std::vector<double>> ms;
    for (int run = 0; run < kRuns; ++run) {
        quorinsim::reset(false);
        quorinsim::plug("QM84", 0);
        auto page = std::make_unique<DDevicePage>();
        page->resize(1400, 900);
        page->show();
        if (!QTest::qWaitFor([&] { return page->keyboardView() && !page->isSelectionBusy(); }, 10000)) {
            std::fprintf(stderr, "run %d: no keyboard selected\n", run + 1);
            return 1;
        }
        QTest::qWait(100);
        for (size_t i = 0; i < std::size(switches); ++i)
            ms[int(i)].push_back(timedSwitch(page.get(), switches[i].first));
    }
    for (size_t i = 0; i < std::size(switches); ++i) report(switches[i].second, ms[int(i)]);
    return 0;
}

// A test whose home has seen this version (QUORIN_TEST_VERSION_KNOWN=1, see knownVersion.cpp) stops
// at once when the firmware update offer of a first start opens: the offer would cover the windows
// under test, and a test that closes what it did not open would never notice that its home took the
// start as a first one. The offer is made only when the data manager reports a new version; an update
// window a test opens on purpose opens while it reports none, and passes.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "app/DDataManager.h"

namespace {

class FirmwareOfferGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("DUpdateFirmwareDia") &&
            DDataManager::instance()->isVersionChanged())
            qFatal(
                "A firmware update window opened while the program takes this start for the first one of "
                "its version: the test home's version was not taken (tests/support/knownVersion.cpp), "
                "and the first start's update offer opens over the windows under test");
        return QObject::eventFilter(watched, event);
    }
};

void guardAgainstTheOffer()
{
    if (qgetenv("QUORIN_TEST_VERSION_KNOWN") != "1") return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirmwareOfferGuard(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(guardAgainstTheOffer)

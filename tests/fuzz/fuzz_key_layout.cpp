// The key layout files (KeyInfo_<model>.config): the keyboard view's and the virtual keyboard's
// readers, each on a fresh widget.
#include <QApplication>
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"

namespace {
QApplication* application = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Ended by quorinFuzzFinish: the key pages measure text, and a function-local application would
    // outlive the font database's global state at exit, leaving its font caches behind.
    application = new QApplication(*argc, *argv);
    return 0;
}

extern "C" void quorinFuzzFinish()
{
    delete application;
    application = nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));  // terminated by QByteArray
    {
        keySelectFrame frame;
        frame.parseKeyboardInfo(text.constData());
    }
    {
        DSoftKeyboardPage page;
        page.parseKeyboardInfo(text);
    }
    return 0;
}

// Runs a fuzz target once over given files and folders (recursively): the committed seeds and
// the inputs of crashes found and fixed, as a test of every build. Reports the number of inputs.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
// A target that holds an application object ends it here, before the exit handlers take down the
// framework's own global state (fonts among it) that the application still refers to.
extern "C" __attribute__((weak)) void quorinFuzzFinish();

int main(int argc, char** argv)
{
    QStringList inputs;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(path).isDir()) {
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            QStringList found;
            while (it.hasNext()) found << it.next();
            found.sort();
            inputs << found;
        } else {
            inputs << path;
        }
    }
    int fakeArgc = 1;
    char** fakeArgv = argv;
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&fakeArgc, &fakeArgv);
    for (const QString& path : inputs) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray data = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
    }
    if (quorinFuzzFinish) quorinFuzzFinish();
    std::printf("%d inputs replayed\n", int(inputs.size()));
    return inputs.isEmpty() ? 1 : 0;
}

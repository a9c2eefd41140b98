#include "ui/mainwidget/devicePage/customLightDefaults.h"

#include <QHash>

namespace customLightDefaults {

namespace {

// Models with a file of their own: model name -> the model whose file it shares (the file is
// "customLightDefaultConfig_<that model>.xml"). One table per layout code that has one; no
// keyboard of ours needs a row yet.
using ModelTable = QHash<QString, QString>;

const ModelTable& modelTable(int layoutCode)
{
    static const ModelTable layout68;
    static const ModelTable layout34;
    static const ModelTable layout82;
    static const ModelTable others;
    switch (layoutCode) {
        case 68:
            return layout68;
        case 34:
            return layout34;
        case 82:
            return layout82;
        default:
            return others;
    }
}

QString byModel(int layoutCode, const QString& model, const QString& fallback)
{
    const ModelTable& table = modelTable(layoutCode);
    const auto row = table.constFind(model);
    return row == table.constEnd() ? fallback : QString("customLightDefaultConfig_%1.xml").arg(*row);
}

}  // namespace

QString fileName(int layoutCode, const QString& model)
{
    switch (layoutCode) {
        case 84:
        case 69:
            return "customLightDefaultConfig_84.xml";
        case 83:
            return "customLightDefaultConfig_83.xml";
        case 97:
        case 98:
        case 99:
        case 100:
            return "customLightDefaultConfig_98.xml";
        case 68:
            return byModel(68, model, "customLightDefaultConfig_68.xml");
        case 61:
            return "customLightDefaultConfig_61.xml";
        case 34:
            return byModel(34, model, "customLightDefaultConfig_34.xml");
        case 18:
            return "customLightDefaultConfig_18.xml";
        case 82:
            return byModel(82, model, "customLightDefaultConfig_82.xml");
        default:
            return byModel(layoutCode, model, "customLightDefaultConfig.xml");
    }
}

}  // namespace customLightDefaults

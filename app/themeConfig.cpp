#include "app/themeConfig.h"

#include <QFont>
#include <QSettings>
#include <QStringList>

namespace themeConfig {

#define THEME_KEY(name)              \
    {                                \
#name, &themeColorInfo::name \
    }
const colorKey keys[kKeyCount] = {
    THEME_KEY(TextDefaultColor),
    THEME_KEY(TextHoverColor),
    THEME_KEY(TextCheckedColor),
    THEME_KEY(AllBgColor),
    THEME_KEY(AllThemeColor),
    THEME_KEY(AllScrollBgColor),
    THEME_KEY(AllScrollBarColorDef),
    THEME_KEY(AllScrollBarColorHover),
    THEME_KEY(MainWidgetBgColor),
    THEME_KEY(MainWidgetBorderColor),
    THEME_KEY(MainWidgetTitleColorStart),
    THEME_KEY(MainWidgetTitleColorStop),
    THEME_KEY(DeviceBorderColor),
    THEME_KEY(DeviceLeftBgColor),
    THEME_KEY(DeviceRightBgColor),
    THEME_KEY(DeviceListAreaDefaultBgColor),
    THEME_KEY(DeviceSoftkeyboardButColor),
    THEME_KEY(DeviceSoftkeyboardButDefaultTextColor),
    THEME_KEY(DeviceSliderHorizontalVerticalColor),
    THEME_KEY(DeviceSliderEllipseColor),
    THEME_KEY(MacroBorderColor),
    THEME_KEY(MacroLeftBgColor),
    THEME_KEY(MacroCenterBgColor),
    THEME_KEY(MacroRightBgColor),
    THEME_KEY(MacroListItemTextColor),
    THEME_KEY(MacroListItemSelectedColor),
    THEME_KEY(MacroListItemHoverColor),
    THEME_KEY(SettingsTitleColorStart),
    THEME_KEY(SettingsTitleColorStop),
    THEME_KEY(SettingsBgColor),
    THEME_KEY(SettingsBorderColor),
    THEME_KEY(SettingsControlBorderColor),
    THEME_KEY(SettingsControlDefaultColor),
    THEME_KEY(SettingsControlHoverBgColor),
    THEME_KEY(SettingsControlSelectedBgColor),
    THEME_KEY(UpgradeBgColor),
    THEME_KEY(UpgradeBorderColor),
    THEME_KEY(UpgradeItemBorderColor),
    THEME_KEY(UpgradeProgressBarTopColor),
    THEME_KEY(UpgradeProgressBarBottomColor),
    THEME_KEY(TextFont),
};
#undef THEME_KEY

QString filePath(int themeIndex, bool userThemeAllowed, const QString& appDirPath)
{
    switch (themeIndex) {
        case Light:
            return QStringLiteral(":/images/StyleQss/LightThemeConfig.ini");
        case Blue:
            return QStringLiteral(":/images/StyleQss/BlueThemeConfig.ini");
        case Pink:
            return QStringLiteral(":/images/StyleQss/PinkThemeConfig.ini");
        case Other:
            if (userThemeAllowed) return appDirPath + QStringLiteral("/configDir/OtherThemeConfig.ini");
            return QStringLiteral(":/images/StyleQss/OtherThemeConfig.ini");
        case Black:
        default:
            return QStringLiteral(":/images/StyleQss/BlackThemeConfig.ini");
    }
}

QString filterAlpha(const QString& colour, bool keepAlpha)
{
    if (keepAlpha) return colour;
    if (colour.count(QLatin1Char(',')) == 3) return colour.left(colour.lastIndexOf(QLatin1Char(',')));
    return colour;
}

themeColorInfo readFile(const QString& path, bool keepAlpha)
{
    themeColorInfo info;
    QSettings file(path, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    file.beginGroup(QStringLiteral("ThemeColor"));
    for (int i = 0; i < kColorKeyCount; ++i) {
        QString value = file.value(QLatin1String(keys[i].name)).toString();
        value.replace(QLatin1Char('.'), QLatin1Char(','));
        info.*keys[i].field = filterAlpha(value, keepAlpha);
    }
    info.TextFont = file.value(QStringLiteral("TextFont")).toString();
    file.endGroup();
    return info;
}

void installFontSubstitutes()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Sans-serif faces with the CJK coverage and metrics the layouts were drawn for, best first, then
    // the faces that draw the letters those lack. A letter the first face lacks comes from the next
    // face in this list that has it, at the weight nearest to the one asked for, and the sheets'
    // "font: 75" asks for a very light one. The CJK faces come in regular and bold only, so every
    // face after them must too, or its letters stand out thin and faint among regular ones: a family
    // with light faces (DejaVu Sans ExtraLight, Noto Sans Thin) would draw Ukrainian "і", Polish "ł"
    // or Czech "ř" as hairlines, and Arabic in a monospaced face whose letters do not join. Arabic
    // comes from its UI face, Latin and Cyrillic letters beyond the CJK faces' from Liberation Sans;
    // the families with light faces stay last, for a system that lacks both.
    const QStringList faces = {QStringLiteral("Noto Sans CJK SC"),    QStringLiteral("Noto Sans CJK TC"),
                               QStringLiteral("Source Han Sans SC"),  QStringLiteral("WenQuanYi Micro Hei"),
                               QStringLiteral("WenQuanYi Zen Hei"),   QStringLiteral("Droid Sans Fallback"),
                               QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Liberation Sans"),
                               QStringLiteral("Noto Sans"),           QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"), faces);
    // The same family under its Chinese name, as some forms' style sheets write it.
    QFont::insertSubstitutions(QString::fromUtf8("\u5fae\u8f6f\u96c5\u9ed1"), faces);
}

}  // namespace themeConfig

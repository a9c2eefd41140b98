/*
 * Chooses a language number from the saved settings or the system locale and installs the matching
 * translation catalogues. Creating the object only fills the file map and picks the system's
 * language; texts change once loadLanguage succeeds. That call installs the program's own
 * catalogue first and then Qt's. Two numbers are kept apart: the selected language, which
 * loadAndSelectLanguage sets, and the one in effect, which follows each successful loadLanguage.
 */
#include "app/QtLinguist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMetaEnum>
#include <QTranslator>

#include "app/damagedFiles.h"
#include "app/settingsFile.h"
#include "app/settingsKeys.h"
#include "devicelib/user_files.h"
#include "platform/dataDirectory.h"

QtLinguist::QtLinguist() : QObject(nullptr)
{
    buildLanguageFileMap();
    m_currentLanguage = systemLanguageIndex();
}

namespace {
// Takes the pointer by reference and clears it, so a repeated call does nothing and the member
// never points to a deleted translator.
void dropTranslator(QTranslator*& translator)
{
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}
}  // namespace

QtLinguist::~QtLinguist()
{
    dropTranslator(m_qtTranslator);
    dropTranslator(m_translator);
}

void QtLinguist::buildLanguageFileMap()
{
    // File names come from the enumerator names: value 10, German, gives "German.qm". Renaming an
    // enumerator therefore changes the file that is looked for.
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    for (int i = 0; i < languages.keyCount(); ++i)
        m_languageFileMap.insert(languages.value(i),
                                 QStringLiteral("%1.qm").arg(QLatin1String(languages.key(i))));
}

int QtLinguist::systemLanguageIndex()
{
    return languageIndexForLocale(QLocale::system());
}

int QtLinguist::languageIndexForLocale(const QLocale& locale)
{
    switch (locale.language()) {
        case QLocale::Chinese:
            return locale.country() == QLocale::China ? Zh_SM : Zh_TR;
        case QLocale::English:
            return English;
        case QLocale::Japanese:
            return Japanese;
        case QLocale::Korean:
            return Korean;
        case QLocale::Russian:
            return Russian;
        case QLocale::Arabic:
            return Arabic;
        case QLocale::Spanish:
            return Spanish;
        case QLocale::Portuguese:
            return Portugal;
        case QLocale::German:
            return German;
        case QLocale::Italian:
            return Italian;
        case QLocale::Polish:
            return Polish;
        case QLocale::French:
            return French;
        case QLocale::Ukrainian:
            return Ukrainian;
        case QLocale::Czech:
            return Czech;
        default:
            return English;
    }
}

QString QtLinguist::catalogueDir()
{
    return dataDirectory::current() + QStringLiteral("/translation/");
}

int QtLinguist::startLanguageIndex(const QVariantMap& settings)
{
    const QVariant saved = settings.value(QLatin1String(settingsKeys::kLanguage));
    // The number is not checked against the enum here; loadLanguage is where an unknown one, such
    // as 99, is refused.
    if (saved.isValid() && saved.toInt() != -1) return saved.toInt();
    return systemLanguageIndex();
}

int QtLinguist::startLanguageIndex(const QString& userConfigDir)
{
    const QString path = userConfigDir + QStringLiteral("/QuorinConfig.ini");
    // Only a settings file that can be read: never through a link, nor a pipe (it would wait).
    QByteArray bytes;
    QVariantMap settings;
    // The tests run from left to right and stop at the first failure, leaving settings empty,
    // which leads to the system's language. The empty directory is excluded first because path
    // would then be "/QuorinConfig.ini" in the file system's root.
    if (!userConfigDir.isEmpty() && QFileInfo(userConfigDir).isDir() &&
        !damagedFiles::settingsUnreadable(path) &&
        devicelib::readOwnFile(path, damagedFiles::kMaxSettingsFileBytes, &bytes) ==
            devicelib::ImportRead::Read)
        settingsFile::valuesIn(bytes, &settings);
    return startLanguageIndex(settings);
}

QString QtLinguist::catalogueFileName(int language) const
{
    return m_languageFileMap.value(language);
}

QString QtLinguist::qtCatalogueName(int language)
{
    // Qt ships one Portuguese catalogue, Brazil's; it is closer than English.
    static const QMap<int, QString> names{
        {Zh_SM, QStringLiteral("zh_CN")},  {Zh_TR, QStringLiteral("zh_TW")},
        {Japanese, QStringLiteral("ja")},  {Korean, QStringLiteral("ko")},
        {Russian, QStringLiteral("ru")},   {Arabic, QStringLiteral("ar")},
        {Spanish, QStringLiteral("es")},   {Portugal, QStringLiteral("pt_BR")},
        {German, QStringLiteral("de")},    {Italian, QStringLiteral("it")},
        {Polish, QStringLiteral("pl")},    {French, QStringLiteral("fr")},
        {Ukrainian, QStringLiteral("uk")}, {Czech, QStringLiteral("cs")},
    };
    const QString code = names.value(language);
    // German gives "qtbase_de". English has no entry, and the empty name tells loadQtCatalogue
    // that there is nothing to load.
    return code.isEmpty() ? QString() : QStringLiteral("qtbase_") + code;
}

bool QtLinguist::catalogueIsRightToLeft()
{
    //: "LTR" in a left-to-right language, "RTL" in a right-to-left one such as Arabic.
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
}

void QtLinguist::loadQtCatalogue(int language)
{
    // Without Qt's catalogue its dialogs stay in English; the program's own texts are unaffected.
    dropTranslator(m_qtTranslator);
    const QString name = qtCatalogueName(language);
    // The former catalogue is already gone at this point, so a change from German to English does
    // not leave Qt's dialogs in German.
    if (name.isEmpty()) return;
    auto* fresh = new QTranslator;
    if (!fresh->load(name, QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        delete fresh;
        return;
    }
    QCoreApplication::installTranslator(fresh);
    m_qtTranslator = fresh;
}

// The order matters: the language in effect and Qt's catalogue change only after the program's own
// file has loaded, so a failure leaves both as they were. A failure to load Qt's catalogue does
// not change the result.
bool QtLinguist::loadLanguage(int language)
{
    if (!m_languageFileMap.contains(language)) return false;
    if (!loadTranslationFile(catalogueDir() + m_languageFileMap.value(language))) return false;
    m_languageInEffect = language;
    loadQtCatalogue(language);
    return true;
}

bool QtLinguist::loadAndSelectLanguage(int language)
{
    if (!loadLanguage(language)) return false;
    m_currentLanguage = language;
    return true;
}

int QtLinguist::currentLanguage() const
{
    return m_currentLanguage;
}

int QtLinguist::languageInEffect() const
{
    return m_languageInEffect;
}

// Changes neither language number, so a direct call with a path leaves currentLanguage and
// languageInEffect as they were.
bool QtLinguist::loadTranslationFile(QString path)
{
    // Load into a fresh translator, so that a failed load leaves the installed catalogue alone.
    auto* fresh = new QTranslator;
    if (!fresh->load(path)) {
        delete fresh;
        return false;
    }
    // The new translator goes in before the old one is dropped, so there is no moment without a
    // catalogue. Qt searches the latest installed first.
    QCoreApplication::installTranslator(fresh);
    dropTranslator(m_translator);
    m_translator = fresh;
    return true;
}

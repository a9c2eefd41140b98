#include "app/QtLinguist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSettings>
#include <QTranslator>

#include "app/DDataManager.h"

QtLinguist::QtLinguist() : QObject(nullptr)
{
    buildLanguageFileMap();
    m_currentLanguage = systemLanguageIndex();
}

QtLinguist::~QtLinguist()
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
}

void QtLinguist::buildLanguageFileMap()
{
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
    return DDataManager::getAppDirPath() + QStringLiteral("/translation/");
}

int QtLinguist::startLanguageIndex(const QString& userConfigDir)
{
    if (!userConfigDir.isEmpty() && QFileInfo(userConfigDir).isDir()) {
        QSettings settings(userConfigDir + QStringLiteral("/QuorinConfig.ini"), QSettings::IniFormat);
        const QVariant saved = settings.value(QStringLiteral("Language/selectLanguageIndex"));
        if (saved.isValid() && saved.toInt() != -1) return saved.toInt();
    }
    return systemLanguageIndex();
}

QString QtLinguist::catalogueFileName(int language) const
{
    return m_languageFileMap.value(language);
}

bool QtLinguist::loadLanguage(int language)
{
    if (!m_languageFileMap.contains(language)) return false;
    if (!loadTranslationFile(catalogueDir() + m_languageFileMap.value(language))) return false;
    m_languageInEffect = language;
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

bool QtLinguist::loadTranslationFile(QString path)
{
    // Load into a fresh translator, so that a failed load leaves the installed catalogue alone.
    auto* fresh = new QTranslator;
    if (!fresh->load(path)) {
        delete fresh;
        return false;
    }
    QCoreApplication::installTranslator(fresh);
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = fresh;
    return true;
}

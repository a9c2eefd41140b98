// The program's translation: the fifteen languages, the mapping from the system locale to one of
// them, and loading a language's catalogue (<program directory>/translation/<Language>.qm).
#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QTranslator;

class QtLinguist : public QObject {
    Q_OBJECT

public:
    enum Language {
        Zh_SM = 1,
        Zh_TR = 2,
        English = 3,
        Japanese = 4,
        Korean = 5,
        Russian = 6,
        Arabic = 7,
        Spanish = 8,
        Portugal = 9,
        German = 10,
        Italian = 11,
        Polish = 12,
        French = 13,
        Ukrainian = 14,
        Czech = 15,
    };
    Q_ENUM(Language)

    QtLinguist();
    ~QtLinguist() override;

    static int systemLanguageIndex();  // language of the system locale
    static int languageIndexForLocale(const QLocale& locale);
    static QString catalogueDir();  // <program directory>/translation/

    // The language to load at start: the saved "Language/selectLanguageIndex" among the settings'
    // values (by key) when it is there and not -1, else the system's.
    static int startLanguageIndex(const QVariantMap& settings);
    // The same for a process that reads the user settings file in userConfigDir itself (one that
    // builds no data manager): the system's when the directory or a readable file is missing.
    static int startLanguageIndex(const QString& userConfigDir);

    // Loads and installs a language's catalogue. A failed load (unknown index, missing or unreadable
    // file) returns false and leaves the catalogue installed before in effect.
    bool loadLanguage(int language);
    bool loadAndSelectLanguage(int language);  // and on success makes it current
    int currentLanguage() const;
    // The language the program shows: the one whose catalogue loadLanguage installed last; English
    // (the source texts) before any.
    int languageInEffect() const;
    bool loadTranslationFile(QString path);  // loads and installs the file at path

    QString catalogueFileName(int language) const;  // "<Key>.qm", empty when unknown
    // Qt's own catalogue for a language ("qtbase_de"): the texts of Qt's dialogs and buttons (file
    // dialogs, message box buttons). Empty for English and unknown languages.
    static QString qtCatalogueName(int language);
    // The installed catalogues ask for right-to-left windows (Qt reads the same message when a
    // catalogue is installed and mirrors the layouts).
    static bool catalogueIsRightToLeft();

private:
    void buildLanguageFileMap();
    void loadQtCatalogue(int language);

    QTranslator* m_translator = nullptr;    // the installed catalogue, if any
    QTranslator* m_qtTranslator = nullptr;  // Qt's own catalogue for the same language, if any
    int m_currentLanguage = English;
    int m_languageInEffect = English;
    QMap<int, QString> m_languageFileMap;
};

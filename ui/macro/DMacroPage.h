// The macro dialog. This is the shell the main window opens over its overlay: it keeps the macro
// store path it is given, can be closed and reports that it closed; the editor comes later.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

class DMacroPage : public QDialog {
    Q_OBJECT
public:
    explicit DMacroPage(QWidget* parent = nullptr);

    void setMacroXmlPath(const char* path);
    QByteArray macroXmlPath() const { return m_macroXmlPath; }

    void done(int result) override;

signals:
    void sigMacroPageClose();
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);

private:
    QByteArray m_macroXmlPath;
};

// Looks at a window as a user would and lists what cannot be used: visible sibling widgets that
// overlap, texts wider or taller than the room their widget gives them (or clipped by an ancestor),
// glyphs whose ink leaves the widget at the top or the bottom (in any script),
// texts whose pixels stand out from their background by less than 3:1 (the WCAG contrast formula),
// radio circles and check boxes that do not stand out from theirs, progress bars whose fill cannot
// be told from the track, checked buttons that look like their unchecked siblings, scroll bars the
// form does not have (a horizontal one means cut text), and list popups with unreadable, cramped or
// unevenly indented rows. Everything is measured on the widgets as painted, after style sheets.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStyle>

#include <functional>

class QAbstractButton;
class QComboBox;
class QStyleOptionButton;
class QWidget;

namespace screenFaults {

// WCAG 2 contrast ratio of two opaque colours (1 .. 21).
double contrastRatio(const QColor& a, const QColor& b);

// The text colour and the background behind a text, read from an image of the text's rectangle:
// the most frequent colour is the background, the pixel farthest from it in contrast the text.
struct TextPixels {
    QColor text;
    QColor background;
    double ratio = 21.0;
};
TextPixels measureText(const QImage& image);

// One overlap the design means, with the reason; matched against either order of the pair.
struct IntendedOverlap {
    const char* first;   // object name, or class name when it starts with a capital D/Q/...
    const char* second;  // the same; "*" matches any sibling
    const char* reason;
};

class Inspector {
public:
    explicit Inspector(QList<IntendedOverlap> intended) : m_intended(std::move(intended)) {}

    // Looks at one window (and nothing in other windows); `place` names the screen in findings.
    void inspectWindow(QWidget* window, const QString& place);
    // Opens the popup of every visible combo box in the window, looks at its rows, closes it.
    void inspectComboPopups(QWidget* window, const QString& place);
    // Every visible top-level window, with their combo popups unless `openLists` is off: while a
    // bubble that closes when it loses the focus is open (the on-screen keyboard, a menu), opening a
    // list would take the focus from it, as a user cannot do there, and the two close each other.
    void inspectAll(const QString& place, bool openLists = true);

    // Row heights the design gives certain lists (by the combo box's object name).
    void requireRowHeight(const QString& comboName, int height) { m_rowHeights.insert(comboName, height); }

    // Widgets of this class paint something else in place of their text.
    void ignoreText(const QString& className) { m_textNotDrawn << className; }
    // Buttons of this class print their text edge to edge, as a key cap's legend.
    void allowTightText(const QString& className) { m_tightText << className; }

    // Widgets of this class paint texts of their own; `rects` tells where (in widget coordinates), so
    // that their contrast is read as a label's is.
    using TextRects = std::function<QList<QRect>(QWidget*)>;
    void paintedTexts(const QString& className, TextRects rects) { m_painted.insert(className, rects); }

    QStringList findings() const { return m_findings; }

private:
    void report(const QString& place, QWidget* widget, const QString& what);
    bool overlapIntended(const QWidget* a, const QWidget* b) const;
    void checkOverlaps(QWidget* parent, const QString& place);
    void checkText(QWidget* widget, const QImage& shot, QWidget* window, const QString& place);
    void checkIndicator(QAbstractButton* button, QStyle::SubElement element, const QStyleOptionButton& option,
                        const QImage& shot, QWidget* window, const QString& place);
    void checkProgressBar(QWidget* widget, QWidget* window, const QString& place);
    void checkScrollBars(QWidget* widget, const QString& place);
    void checkCrowding(const QString& place);
    void checkStates(QWidget* parent, const QImage& shot, QWidget* window, const QString& place);
    void checkPaintedTexts(QWidget* widget, const QImage& shot, QWidget* window, const QString& place);
    void checkInk(QWidget* widget, const QString& text, const QRect& drawn, int flags, QWidget* window,
                  const QString& place);
    void checkContrast(QWidget* widget, const QString& shown, const QRect& visible, const QImage& shot,
                       QWidget* window, const QString& place, bool paletteColour);
    void checkPopup(QComboBox* combo, const QString& place);

    QList<IntendedOverlap> m_intended;
    QHash<QString, int> m_rowHeights;
    QStringList m_findings;
    QSet<QString> m_seen;
    QStringList m_textNotDrawn;
    QHash<QString, TextRects> m_painted;
    QStringList m_tightText;
    // The texts of the window being looked at, where they lie in it (with a radio circle or check
    // box, which is part of the rectangle).
    struct PlacedText {
        QPointer<QWidget> widget;
        QRect rect;
        QRect indicator;
    };
    QList<PlacedText> m_textRects;
};

}  // namespace screenFaults
